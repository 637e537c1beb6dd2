#pragma once

// The three kinds of name results window, fixed when the window loads: a live search
// (Washington Superior, Oregon, Idaho), a Washington weekly-index search, or a search of one
// bankruptcy court. They differ in their columns, their row format and their paging.
enum class ResultKind { Live, Index, Bankruptcy };
