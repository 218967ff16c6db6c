#include "app/run_texts.h"

namespace musictidy {

QString RunCommandText(const Journal& journal) {
    if (journal.command == "rename") {
        return QStringLiteral("ファイル名書換");
    }
    if (journal.command == "sort") {
        return QStringLiteral("アーティスト別整理");
    }
    return QString::fromStdString(journal.command);
}

QString RunStateText(const Journal& journal, bool in_use) {
    if (journal.never_recorded) {
        return QStringLiteral("記録なし (元に戻せません)");
    }
    if (in_use) {
        return QStringLiteral("実行中");
    }
    if (!journal.undone.empty()) {
        return QStringLiteral("元に戻し済み (%1)").arg(QString::fromStdString(journal.undone));
    }
    if (const int back = journal.MovesBack(); back > 0) {
        return QStringLiteral("一部を元に戻し済み (%1 / %2 件)")
            .arg(back)
            .arg(static_cast<qulonglong>(journal.moves.size()));
    }
    return QStringLiteral("元に戻していません");
}

RunListRow RunListRowOf(const Journal& journal, bool in_use) {
    return RunListRow{QString::fromStdString(journal.started), RunCommandText(journal),
                      journal.never_recorded ? QStringLiteral("?")
                                             : QStringLiteral("%1 件").arg(
                                                   static_cast<qulonglong>(journal.moves.size())),
                      RunStateText(journal, in_use)};
}

QString UndoQuestion(const Journal& journal) {
    QString text = QStringLiteral("次の実行を元に戻します。\n\n操作: %1\n開始: %2\n移動: %3 件")
                       .arg(RunCommandText(journal), QString::fromStdString(journal.started))
                       .arg(static_cast<qulonglong>(journal.moves.size()));
    if (const int back = journal.MovesBack(); back > 0) {
        text += QStringLiteral("(うち %1 件は元に戻し済み)").arg(back);
    }
    return text + QStringLiteral("\n\n元に戻しますか？");
}

}  // namespace musictidy
