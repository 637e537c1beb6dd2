#include "support/DelimitedFieldCases.h"

#include <gtest/gtest.h>

// The search form walks a template's county and case-type fields with this.
TEST(GetDelimitedField, FieldsOfATemplateValue)
{
    expectCommaFields();
}
