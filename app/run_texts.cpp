#include "app/run_texts.h"

#include "messages/run_text.h"

namespace musictidy {

namespace {

QString Japanese(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace

RunListRow RunListRowOf(const Journal& journal, bool in_use) {
    return RunListRow{QString::fromStdString(journal.started),
                      Japanese(RunCommandText(journal, Language::kJapanese)),
                      Japanese(RunMovesText(journal, Language::kJapanese)),
                      Japanese(RunStateText(journal, in_use, Language::kJapanese))};
}

QString UndoQuestion(const Journal& journal) {
    QString text = QStringLiteral("次の実行を元に戻します。\n\n操作: %1\n開始: %2\n移動: %3 件")
                       .arg(Japanese(RunCommandText(journal, Language::kJapanese)),
                            QString::fromStdString(journal.started))
                       .arg(static_cast<qulonglong>(journal.moves.size()));
    if (const int back = journal.MovesBack(); back > 0) {
        text += QStringLiteral("(うち %1 件は元に戻し済み)").arg(back);
    }
    return text + QStringLiteral("\n\n元に戻しますか？");
}

}  // namespace musictidy
