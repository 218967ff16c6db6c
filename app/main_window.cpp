#include "app/main_window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <iterator>
#include <optional>

#include "app/error_box_text.h"
#include "app/music_grid_view.h"
#include "app/music_list_model.h"
#include "app/program_title.h"
#include "app/qt_command_ui.h"
#include "app/qt_dialogs.h"
#include "platform/command_error.h"
#ifdef MUSICTIDY_HAVE_SUGGEST
#include "app/suggest_action.h"
#endif

namespace musictidy {

namespace {

// The window's design, in pixels at 96 DPI.
constexpr int kClientWidth = 735;
constexpr int kClientHeight = 505;
constexpr QRect kGridRect(200, 80, 527, 417);

QFont WindowFont() {
    QFont font = QFontDatabase::hasFamily(QStringLiteral("Segoe UI"))
                     ? QFont(QStringLiteral("Segoe UI"))
                     : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(9);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    return font;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const char* caption, QRect geometry) {
    auto* button = new QPushButton(QString::fromUtf8(caption), parent);
    button->setObjectName(QString::fromUtf8(name));
    button->setGeometry(geometry);
    return button;
}

QProgressBar* MakeProgressBar(QWidget* parent, const char* name, int maximum, QRect geometry) {
    auto* bar = new QProgressBar(parent);
    bar->setObjectName(QString::fromUtf8(name));
    bar->setGeometry(geometry);
    bar->setRange(0, maximum);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setFocusPolicy(Qt::NoFocus);
    return bar;
}

}  // namespace

TForm1::TForm1(std::unique_ptr<DialogProvider> dialogs, WindowCommands commands, QWidget* parent)
    : QWidget(parent),
      FDialogs(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>()),
      FCommands(std::move(commands)),
      FTitle(ProgramTitle()) {
    CreateControls();
    FormCreate();
}

TForm1::~TForm1() {
    // An open cell editor would otherwise commit while the window's base is torn
    // down, into a music list that is already gone: what was typed goes in now.
    if (StringGrid1 != nullptr) {
        StringGrid1->CommitOpenEdit();
    }
}

void TForm1::CreateControls() {
    setWindowTitle(QStringLiteral("フォルダ抽出"));
    resize(kClientWidth, kClientHeight);
    setWindowState(Qt::WindowMaximized);
    setFont(WindowFont());
    QPalette background = palette();
    background.setColor(QPalette::Window, background.color(QPalette::Button));
    setPalette(background);
    setAutoFillBackground(true);

    // Created in tab order.
    Button1 = MakeButton(this, "Button1", "開く", QRect(48, 32, 75, 25));
    Button3 = MakeButton(this, "Button3", "CSV保存", QRect(48, 162, 75, 25));
    Button4 = MakeButton(this, "Button4", "CSV読込", QRect(48, 217, 75, 25));
    Button5 = MakeButton(this, "Button5", "ファイル名書換", QRect(40, 272, 90, 25));
    StringGrid1 = new MusicGridView(this);
    StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
    StringGrid1->setGeometry(kGridRect);
    Button7 = MakeButton(this, "Button7", "終了", QRect(48, 400, 75, 25));
    Button10 = MakeButton(this, "Button10", "アーティスト別整理", QRect(30, 336, 113, 25));
    ProgressBar1 = MakeProgressBar(this, "ProgressBar1", 100, QRect(416, 40, 150, 17));
    ProgressBar2 = MakeProgressBar(this, "ProgressBar2", 1000, QRect(216, 24, 457, 33));
    Button6 = MakeButton(this, "Button6", "MP3・M4a抽出", QRect(30, 97, 113, 25));
    // The bar drawn last lies on top: ProgressBar1 overlaps ProgressBar2.
    ProgressBar1->raise();

    QWidget* const tab_order[] = {Button1, Button3,  Button4,      Button5,      StringGrid1,
                                  Button7, Button10, ProgressBar1, ProgressBar2, Button6};
    for (std::size_t i = 1; i < std::size(tab_order); ++i) {
        setTabOrder(tab_order[i - 1], tab_order[i]);
    }

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
    connect(Button6, &QPushButton::clicked, this, [this] { Button6Click(); });
    connect(Button7, &QPushButton::clicked, this, [this] { Button7Click(); });
    connect(Button10, &QPushButton::clicked, this, [this] { Button10Click(); });
}

void TForm1::FormCreate() {
    FMusicList.SetColumnCount(MusicList::kDefaultColumnCount);
    FMusicList.SetRowCount(1);

    QFont bold = font();
    bold.setBold(true);
    StringGrid1->setFont(bold);

    FGridModel = new MusicListModel(FMusicList, this);
    StringGrid1->setModel(FGridModel);
    StringGrid1->SetMessageSink([this](const QString& text) {
        FDialogs->ShowMessageBox(this, QMessageBox::NoIcon, FTitle, text);
    });
    connect(StringGrid1->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { ColumnResized(column, width); });
#ifdef MUSICTIDY_HAVE_SUGGEST
    StringGrid1->AddContextAction(MakeSuggestAction(
        *StringGrid1, [this](RowRange rows) { SuggestEnglishNames(rows.first, rows.last); }));
#endif
    SyncGrid();
}

void TForm1::Button1Click() {
    RunCommand([this](CommandUi& ui) { FCommands.open_folder(ui, FSelectedFolder); });
}

void TForm1::Button6Click() {
    RunCommand([this](CommandUi& ui) { FCommands.mp3_scan(FSelectedFolder, FMusicList, ui); });
}

void TForm1::Button3Click() {
    RunCommand([this](CommandUi& ui) { FCommands.save_list(FMusicList, ui); });
}

void TForm1::Button4Click() {
    RunCommand([this](CommandUi& ui) { FCommands.load_list(FMusicList, ui); });
}

void TForm1::Button5Click() {
    RunCommand([this](CommandUi& ui) { FCommands.rename(FMusicList, ui); });
}

void TForm1::Button10Click() {
    RunCommand([this](CommandUi& ui) { FCommands.sort_by_artist(FMusicList, ui); });
}

void TForm1::Button7Click() {
    close();
}

#ifdef MUSICTIDY_HAVE_SUGGEST
void TForm1::SuggestEnglishNames(int first_row, int last_row) {
    RunCommand(
        [this, first_row, last_row](CommandUi& ui) {
            // The English columns before and after, so that Ctrl+Z takes the
            // whole fill back in one step.
            const CellRange english{0, 3, FMusicList.RowCount(), 2};
            const CellBlock before = FGridModel->ReadCells(english);
            SuggestCommand(FMusicList, ui, RowRange{first_row, last_row});
            CellBlock after = FGridModel->ReadCells(english);
            FGridModel->WriteCells(english.top, english.left, before);
            FGridModel->EditCells(QStringLiteral("英語名を補完"), english.top, english.left,
                                  std::move(after));
        },
        true);
}
#endif

void TForm1::RunCommand(const std::function<void(CommandUi&)>& command, bool keeps_history) {
    if (FRunning) {
        return;
    }
    FRunning = true;
    SetCommandButtonsEnabled(false);
    // What the user typed into a cell is part of the list the command reads.
    StringGrid1->CommitOpenEdit();
    const std::uint64_t revision = FMusicList.Revision();

    QtCommandUi ui(*this, *FDialogs, FTitle, *ProgressBar2, [this] { SyncGrid(); });
    std::optional<QString> failure;
    try {
        command(ui);
    } catch (const CommandError& error) {
        failure = QString::fromStdString(error.Message());
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    // Undo would write old cells over a list that now describes other files.
    if (!keeps_history && FMusicList.Revision() != revision) {
        FGridModel->History().clear();
    }
    SyncGrid();
    if (failure) {
        FDialogs->ShowMessageBox(this, QMessageBox::Critical, FTitle, ErrorBoxText(*failure));
    }

    SetCommandButtonsEnabled(true);
    FRunning = false;
    if (FCloseRequested) {
        close();
    }
}

void TForm1::SetCommandButtonsEnabled(bool enabled) {
    // Exit stays available: closing during a command ends the program after it.
    for (QPushButton* button : {Button1, Button6, Button3, Button4, Button5, Button10}) {
        button->setEnabled(enabled);
    }
    StringGrid1->SetEditingEnabled(enabled);
}

void TForm1::SyncGrid() {
    FSyncingGrid = true;
    FGridModel->Refresh();
    for (int column = 0; column < FMusicList.ColumnCount(); ++column) {
        const int width = std::max(0, FMusicList.ColumnWidth(column));
        if (StringGrid1->columnWidth(column) != width) {
            StringGrid1->setColumnWidth(column, width);
        }
    }
    FSyncingGrid = false;
}

void TForm1::ColumnResized(int column, int width) {
    // A border dragged by the user; the grid's own resets are not the user's.
    if (!FSyncingGrid && FMusicList.ColumnWidth(column) != width) {
        FMusicList.SetColumnWidth(column, width);
    }
}

void TForm1::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The grid keeps its left and top edges and its margins to the right and bottom.
    const int right_margin = kClientWidth - kGridRect.right() - 1;
    const int bottom_margin = kClientHeight - kGridRect.bottom() - 1;
    StringGrid1->setGeometry(kGridRect.left(), kGridRect.top(),
                             std::max(0, width() - kGridRect.left() - right_margin),
                             std::max(0, height() - kGridRect.top() - bottom_margin));
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (FRunning) {
        // The command finishes first; RunCommand closes the window then.
        FCloseRequested = true;
        event->ignore();
        return;
    }
    event->accept();
}

}  // namespace musictidy
