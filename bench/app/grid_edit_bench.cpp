// Paste and undo of 50,000 rows x 2 columns in the grid, as the keys run them:
// through the view's actions, the clipboard, the music list and a repaint.
// Each should take well under 300 ms.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>
#include <string>

#include "app/music_grid_view.h"
#include "app/music_list_model.h"
#include "model/music_list.h"

namespace musictidy {
namespace {

constexpr int kPastedRows = 50000;

// A grid of a header row and 50,000 data rows, shown, with the two English
// columns of every data row on the clipboard.
class PastedGrid {
public:
    PastedGrid() {
        list_.SetRowCount(kPastedRows + 1);
        for (int row = 1; row <= kPastedRows; ++row) {
            const std::string n = std::to_string(row);
            list_.SetCell(0, row, "/home/user/音楽/アルバム " + n);
            list_.SetCell(1, row, "曲 " + n + ".mp3");
            list_.SetCell(5, row, "アーティスト " + n);
        }
        model_.Refresh();
        view_.setModel(&model_);
        view_.resize(800, 600);
        view_.show();
        QCoreApplication::processEvents();

        std::string text;
        for (int row = 1; row <= kPastedRows; ++row) {
            const std::string n = std::to_string(row);
            text += "Song " + n + "\tArtist " + n + "\r\n";
        }
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }

    void Paste() {
        view_.setCurrentIndex(model_.index(1, 3));
        Run("貼り付け");
    }
    void Undo() { Run("元に戻す"); }
    void ScrollToEnd() {
        view_.verticalScrollBar()->setValue(view_.verticalScrollBar()->maximum());
        view_.viewport()->repaint();
        view_.verticalScrollBar()->setValue(0);
        view_.viewport()->repaint();
    }
    bool Pasted() const {
        return list_.Cell(4, kPastedRows) == "Artist " + std::to_string(kPastedRows);
    }

private:
    void Run(const char* text) {
        for (QAction* action : view_.actions()) {
            if (action->text() == QString::fromUtf8(text)) {
                action->trigger();
            }
        }
        view_.viewport()->repaint();
    }

    MusicList list_;
    MusicListModel model_{list_};
    MusicGridView view_;
};

PastedGrid& Grid() {
    static PastedGrid grid;
    return grid;
}

void BM_Paste50000RowsTwoColumns(benchmark::State& state) {
    PastedGrid& grid = Grid();
    for (auto _ : state) {
        grid.Paste();
        state.PauseTiming();
        if (!grid.Pasted()) {
            state.SkipWithError("the paste did not reach the last row");
            break;
        }
        grid.Undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Paste50000RowsTwoColumns)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UndoPasteOf50000RowsTwoColumns(benchmark::State& state) {
    PastedGrid& grid = Grid();
    for (auto _ : state) {
        state.PauseTiming();
        grid.Paste();
        state.ResumeTiming();
        grid.Undo();
        if (grid.Pasted()) {
            state.SkipWithError("the undo left the paste");
            break;
        }
    }
}
BENCHMARK(BM_UndoPasteOf50000RowsTwoColumns)->Unit(benchmark::kMillisecond)->UseRealTime();

// The grid after a paste of 50,000 rows, scrolled to its end and back.
void BM_ScrollAfterPaste(benchmark::State& state) {
    PastedGrid& grid = Grid();
    grid.Paste();
    for (auto _ : state) {
        grid.ScrollToEnd();
    }
    grid.Undo();
}
BENCHMARK(BM_ScrollAfterPaste)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace musictidy

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
