#pragma once

#include <QIcon>
#include <QList>
#include <QObject>

class QTreeView;
class QWidget;

// The column widths of a list in report view. Each column has its designed width, widened where
// the screen font needs more for the caption with a sort image beside it, so that no caption is
// cut by its image; a column designed practically hidden (narrower than HiddenWidth) keeps its
// width. The room the list has beyond these widths goes to the columns that hold text users read,
// in proportion to their widths; no column stretches to fill the list on its own. Once the user
// resizes a column, the widths are the user's.
class ListColumnFit final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ListColumnFit)

public:
    struct Column
    {
        int width{0};      // pixels
        bool reads{false}; // takes a share of the spare room
    };

    // A designed width below this many pixels marks a column kept out of sight.
    static constexpr int HiddenWidth = 10;

    // Fits the list's columns and keeps them fitted when the list is resized. The list owns the
    // fit; a later install on the same list replaces it.
    static ListColumnFit *install(QTreeView *list, const QList<Column> &columns);
    // The fit of a list, or nullptr.
    static ListColumnFit *of(const QTreeView *list);

    // The width a column has before it gets a share of the spare room.
    int baseWidth(int column) const;
    // Gives a column a new designed width and fits the columns again.
    void setBaseWidth(int column, int width);
    // At most this many rows are measured when columns widen to their cells, fewer when the
    // list's header is set to look at fewer (its resizeContentsPrecision).
    static constexpr int SampleRows = 200;

    // Widens each visible column to its cells' text, up to widest pixels, never narrower than it
    // was; then fits the columns again. The cells measured are a bounded sample spread evenly
    // over the list, from its first row, as the header's own fitting to contents measures a
    // bounded number of rows: a list of 200,000 rows is not laid out or measured whole.
    void widenToContents(int widest);
    // Fits the columns to the list's present width (unless the user has sized them).
    void refit();
    // The width the list's columns read well at: their widths, with half again for the columns
    // users read.
    int comfortableWidth() const;
    // Widens the list's window (its MDI child window when it has one) so that the list has its
    // comfortable width and room for a vertical scroll bar, as far as the MDI area or the screen
    // allows, moving it left as needed (WindowGrowth). A window already wide enough keeps its size.
    void widenWindow();
    bool userSized() const { return m_userSized; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ListColumnFit(QTreeView *list, const QList<Column> &columns);
    int captionWidth(int column) const;
    // The rows whose cells widenToContents measures.
    QList<int> sampleRows() const;
    // The width the widest of a column's cells in rows needs, as the list draws it (0: none).
    int contentsWidth(int column, const QList<int> &rows) const;

    QTreeView *m_list;
    QWidget *m_viewport;
    QList<Column> m_columns;
    mutable QIcon m_sortImage; // stands in for a sort image when a caption is measured
    bool m_fitting{false};
    bool m_userSized{false};
};
