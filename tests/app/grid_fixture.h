#pragma once

#include <QClipboard>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QTableView>

#include <string>
#include <vector>
#include "app/music_list_model.h"

#include "support/gcc_bug_105329.h"
#include "window_fixture.h"

namespace musictidy::testing {

using Cells = std::vector<std::vector<std::string>>;

// A cell's new text.
struct Change {
    int row;
    int column;
    const char* text;
};

// Every cell of the list, row by row.
inline Cells CellsOf(const MusicList& list) {
    Cells cells(static_cast<std::size_t>(list.RowCount()));
    for (int row = 0; row < list.RowCount(); ++row) {
        for (int column = 0; column < list.ColumnCount(); ++column) {
            cells[static_cast<std::size_t>(row)].push_back(list.Cell(column, row));
        }
    }
    return cells;
}

// The real window with a list of a header row and `data_rows` rows whose
// cells read "r<row>c<column>", put there by a Load CSV that the test scripts.
class GridTest : public WindowTest {
protected:
    static constexpr int kDataRows = 4;

    void CreateWithList(WindowCommands commands = UnexpectedCommands()) {
        commands.load_list = [this](MusicList& list, CommandUi&) {
            if (load_changes_nothing_) {
                return;
            }
            list.SetRowCount(kDataRows + 1);
            for (int row = 1; row <= kDataRows; ++row) {
                for (int column = 0; column < list.ColumnCount(); ++column) {
                    MUSICTIDY_BEGIN_GCC_BUG_105329
                    list.SetCell(
                        column, row,
                        "r" + std::to_string(row) + "c" + std::to_string(column) + load_suffix_);
                    MUSICTIDY_END_GCC_BUG_105329
                }
            }
        };
        Create(std::move(commands));
        ShowNormal();
        Click("Button4");
        // The list a test starts from is no undo step of its own.
        static_cast<MusicListModel*>(Grid()->model())->History().clear();
        Grid()->setFocus();
    }

    QTableView* Grid() { return Find<QTableView>("StringGrid1"); }

    void Click(const char* button) { QTest::mouseClick(Button(button), Qt::LeftButton); }

    // Selects the cells from (top, left) to (bottom, right) as a user does: a
    // click on one corner, a Shift+click on the other.
    void SelectCells(int top, int left, int bottom, int right) {
        QTableView* grid = Grid();
        const QModelIndex first = grid->model()->index(top, left);
        const QModelIndex last = grid->model()->index(bottom, right);
        grid->scrollTo(first);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(first).center());
        grid->scrollTo(last);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ShiftModifier,
                          grid->visualRect(last).center());
        ASSERT_EQ(grid->selectionModel()->selectedIndexes().size(),
                  (bottom - top + 1) * (right - left + 1));
    }

    void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }

    // Clicks the cell and types the text into the editor that the first key opens.
    void TypeIntoCell(int row, int column, const QString& text) {
        SelectCells(row, column, row, column);
        QTest::keyClick(Grid(), text.at(0).toLatin1());
        ASSERT_NE(Grid()->indexWidget(Grid()->currentIndex()), nullptr);
        QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    }

    static void SetClipboard(const std::string& text) {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
    static std::string ClipboardText() {
        return QGuiApplication::clipboard()->text().toStdString();
    }

    // `before` with the changes written over it.
    static Cells Expected(const Cells& before, const std::vector<Change>& changes) {
        Cells cells = before;
        for (const Change& change : changes) {
            cells[static_cast<std::size_t>(change.row)][static_cast<std::size_t>(change.column)] =
                change.text;
        }
        return cells;
    }

    // Makes the scripted Load CSV change nothing, as a cancelled one does.
    bool load_changes_nothing_ = false;
    // Appended to every cell that the scripted Load CSV writes.
    std::string load_suffix_;
};

}  // namespace musictidy::testing
