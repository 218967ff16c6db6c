#include "app/main_window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QHeaderView>
#include <QProgressBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <exception>
#include <iterator>
#include <optional>

#include "app/error_box_text.h"
#include "app/list_keeper.h"
#include "app/list_replacement.h"
#include "app/music_grid_view.h"
#include "app/music_list_model.h"
#include "app/program_title.h"
#include "app/qt_command_ui.h"
#include "app/qt_dialogs.h"
#include "messages/outcome_text.h"
#include "messages/run_text.h"
#include "platform/command_error.h"
#include "platform/state_folder.h"
#ifdef MUSICTIDY_HAVE_SUGGEST
#include "app/guess_navigation.h"
#include "app/name_order_action.h"
#include "app/suggest_action.h"
#include "scan/list_readings.h"
#endif

namespace musictidy {

namespace {

// The list is kept for the next session at most this often while it is edited.
constexpr int kKeepIntervalMs = 3000;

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

TForm1::TForm1(Places places, std::unique_ptr<DialogProvider> dialogs,
               std::optional<WindowCommands> commands, QWidget* parent)
    : QWidget(parent),
      FDialogs(dialogs ? std::move(dialogs) : std::make_unique<QtDialogs>()),
      FPlaces(std::move(places)),
      FCommands(commands ? std::move(*commands) : WindowCommands(FPlaces)),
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
    // The history empties itself as the model goes: the grid is gone by then.
    if (FGridModel != nullptr) {
        disconnect(&FGridModel->History(), nullptr, this, nullptr);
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
    // A double click on a column's border fits the column to its texts.
    connect(StringGrid1->horizontalHeader(), &QHeaderView::sectionHandleDoubleClicked, this,
            [this](int column) { StringGrid1->resizeColumnToContents(column); });
    // An undone scan or load brings its list's column widths back too.
    connect(&FGridModel->History(), &QUndoStack::indexChanged, this, [this] { SyncGrid(); });
#ifdef MUSICTIDY_HAVE_SUGGEST
    StringGrid1->AddContextAction(MakeSuggestAction(
        *StringGrid1, [this](RowRange rows) { SuggestEnglishNames(rows.first, rows.last); }));
    StringGrid1->AddContextAction(MakeNextGuessAction(*StringGrid1, FMusicList, true), false);
    StringGrid1->AddContextAction(MakeNextGuessAction(*StringGrid1, FMusicList, false), false);
    FNameOrderAction = MakeNameOrderAction(*StringGrid1, FPlaces.state_folder);
    StringGrid1->AddContextAction(FNameOrderAction, false);
#endif
    AddContextActions();

    FStopShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    FStopShortcut->setEnabled(false);
    connect(FStopShortcut, &QShortcut::activated, this, [this] { AskToStop(); });

    FKeeper = std::make_unique<ListKeeper>(FPlaces.state_folder);
    FKeepTimer = new QTimer(this);
    connect(FKeepTimer, &QTimer::timeout, this, [this] { KeepList(); });
    FKeepTimer->start(kKeepIntervalMs);
    SyncGrid();
}

void TForm1::Button1Click() {
    RunCommand([this](CommandUi& ui) { FCommands.open_folder(ui, FSelectedFolder); });
}

void TForm1::Button6Click() {
    RunCommand([this](CommandUi& ui) { FCommands.mp3_scan(FSelectedFolder, FMusicList, ui); },
               {.replaces_list = true, .label = QStringLiteral("MP3・M4a抽出")});
}

void TForm1::Button3Click() {
    RunCommand([this](CommandUi& ui) { FCommands.save_list(FMusicList, ui); });
}

void TForm1::Button4Click() {
    RunCommand([this](CommandUi& ui) { FCommands.load_list(FMusicList, ui); },
               {.replaces_list = true, .label = QStringLiteral("CSV読込")});
}

void TForm1::Button5Click() {
    RunCommand([this](CommandUi& ui) { FCommands.rename(FMusicList, ui); }, {.moves_files = true});
}

void TForm1::Button10Click() {
    RunCommand([this](CommandUi& ui) { FCommands.sort_by_artist(FMusicList, ui); },
               {.moves_files = true});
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
            const CellRange english{0, Column::kEnglishFileName, FMusicList.RowCount(), 2};
            const CellBlock before = FGridModel->ReadCells(english);
            // A loaded list's rows get the reading tags of their files first.
            ReadListReadings(FMusicList, first_row, last_row);
            SuggestCommand(FMusicList, ui, FPlaces, RowRange{first_row, last_row},
                           SuggestChoices{SuggestWhich::kAll, NameOrderOf(*FNameOrderAction)});
            CellBlock after = FGridModel->ReadCells(english);
            FGridModel->WriteCells(english.top, english.left, before);
            FGridModel->EditCells(QStringLiteral("英語名を補完"), english.top, english.left,
                                  std::move(after));
        },
        {.keeps_history = true});
}
#endif

void TForm1::RunCommand(const std::function<void(CommandUi&)>& command, const RunStyle& style) {
    if (FRunning) {
        return;
    }
    FRunning = true;
    FStopRequested = false;
    FStopShortcut->setEnabled(true);
    SetCommandButtonsEnabled(false);
    // What the user typed into a cell is part of the list the command reads.
    StringGrid1->CommitOpenEdit();
    const std::uint64_t revision = FMusicList.Revision();
    const int listed_rows = FMusicList.RowCount() - 1;
    std::optional<MusicList> before;
    const ColumnWidths widths_before = FColumnWidths;
    if (style.replaces_list) {
        before = FMusicList;
    }
    FOutcomes.clear();

    QtCommandUi ui(*this, *FDialogs, FTitle, *ProgressBar2, [this] { SyncGrid(); });
    ui.SetStopFlag(&FStopRequested);
    if (style.moves_files || style.preview) {
        ui.SetOutcomeSink(&FOutcomes);
    }
    ui.SetQuiet(style.preview);
    ui.SetNoticeHook([this](const Notice& notice) {
        if (std::optional<ColumnWidths> widths = WidthsAfter(notice)) {
            FColumnWidths = std::move(*widths);
        }
    });
    std::optional<QString> failure;
    bool stopped = false;
    try {
        command(ui);
    } catch (const CommandStopped&) {
        stopped = true;
    } catch (const CommandError& error) {
        failure = QString::fromStdString(error.Message());
    } catch (const UndoRefused& refusal) {
        failure = QString::fromStdString(UndoRefusalText(refusal, Language::kJapanese));
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    FStopShortcut->setEnabled(false);
    if (before && (stopped || failure)) {
        // A stopped scan or load leaves the list as it was; so does a failed one
        // whose rows were left part-written.
        if (stopped) {
            FColumnWidths = widths_before;
            FGridModel->ReplaceList(*before);
        } else if (FMusicList.Revision() != revision) {
            FGridModel->History().push(new ListReplacement(
                *FGridModel, style.label, std::move(*before), FColumnWidths, widths_before));
        }
    } else if (before && FMusicList.Revision() != revision) {
        FGridModel->History().push(new ListReplacement(*FGridModel, style.label, std::move(*before),
                                                       FColumnWidths, widths_before));
    } else if (!style.keeps_history && FMusicList.Revision() != revision) {
        // Undo would write old cells over a list that now describes other files.
        FGridModel->History().clear();
    }
    SyncGrid();
    if (failure && !style.preview) {
        FDialogs->ShowMessageBox(this, QMessageBox::Critical, FTitle, ErrorBoxText(*failure));
        if (style.moves_files && !FOutcomes.empty()) {
            ShowWhereTheRunStopped(listed_rows);
        }
    }
    if (stopped || (FStopRequested && style.moves_files)) {
        FDialogs->ShowMessageBox(
            this, QMessageBox::NoIcon, FTitle,
            style.moves_files
                ? QStringLiteral("中止しました。ここまでに移動したファイルは、"
                                 "「ファイル名書換・整理を元に戻す…」で元に戻せます。")
                : QStringLiteral("中止しました。一覧は元のままです。"));
    }
    if (style.moves_files) {
        ShowRunOutcomes(listed_rows);
    }

    SetCommandButtonsEnabled(true);
    FRunning = false;
    if (FCloseRequested) {
        close();
    }
}

void TForm1::ShowWhereTheRunStopped(int listed_rows) {
    const auto moved = std::count_if(FOutcomes.begin(), FOutcomes.end(), [](const RowOutcome& row) {
        return row.kind == RowOutcome::Kind::kDone;
    });
    const auto not_reached =
        std::max<std::ptrdiff_t>(0, listed_rows - static_cast<std::ptrdiff_t>(FOutcomes.size()));
    QString text = QStringLiteral(
                       "この行で止まりました。それまでに移動したファイル: %1 件、"
                       "処理していない行: %2 件。")
                       .arg(moved)
                       .arg(not_reached);
    if (moved > 0) {
        text += QStringLiteral(
            "\n移動したファイルは「ファイル名書換・整理を元に戻す…」"
            "(Ctrl+Alt+Z) で元に戻せます。");
    }
    FDialogs->ShowMessageBox(this, QMessageBox::Information, FTitle, text);
}

void TForm1::ShowRunOutcomes(int listed_rows) {
    const std::string summary = OutcomeSummary(FOutcomes, listed_rows, Language::kJapanese);
    if (summary.empty()) {
        return;
    }
    // The way to the details is told in the message that offers them, not in them.
    const QString offer =
        MessageBoxText(summary + "\r\n\r\n「詳細…」で行ごとの結果と理由を表示します。");
    if (FDialogs->ShowMessageOfferingDetails(this, FTitle, offer)) {
        FDialogs->ShowOutcomeTable(
            this, OutcomeTable{FTitle + QStringLiteral(" - 詳細"), MessageBoxText(summary),
                               OutcomesForTable(FOutcomes), false, false});
    }
}

void TForm1::AskToStop() {
    if (!FRunning || FStopRequested) {
        return;
    }
    if (FDialogs->Ask(this, FTitle, QStringLiteral("中止しますか？"))) {
        FStopRequested = true;
    }
}

void TForm1::KeepList() {
    if (!FRunning && FKeeper) {
        StringGrid1->CommitOpenEdit();
        FKeeper->Keep(FMusicList);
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
        const auto index = static_cast<std::size_t>(column);
        const int width = index < FColumnWidths.size() ? std::max(0, FColumnWidths[index]) : 64;
        if (StringGrid1->columnWidth(column) != width) {
            StringGrid1->setColumnWidth(column, width);
        }
    }
    FSyncingGrid = false;
}

void TForm1::ColumnResized(int column, int width) {
    // A border dragged by the user; the grid's own resets are not the user's.
    const auto index = static_cast<std::size_t>(column);
    if (!FSyncingGrid && index < FColumnWidths.size()) {
        FColumnWidths[index] = width;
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
        // Asked whether to stop; the command ends (after the file in hand, when
        // stopped) before the window closes.
        AskToStop();
        FCloseRequested = FStopRequested;
        event->ignore();
        return;
    }
    // The list as it is now, unsaved edits included, for the next session.
    KeepList();
    event->accept();
}

}  // namespace musictidy
