#include "app/about_text.h"

#ifndef MUSICTIDY_VERSION
#define MUSICTIDY_VERSION "0"
#endif

namespace musictidy {

QString AboutText(const QString& state_folder, const QString& names_file) {
    return QStringLiteral(
               "musictidy %1\n"
               "音楽ファイルの一覧を作り、英語名に書き換え、アーティスト別のフォルダに整理します。"
               "\n"
               "Copyright (c) musictidy の作者。MIT License。\n\n"
               "同梱・使用しているもの:\n"
               "・Qt 6 (LGPL v3) https://www.qt.io/\n"
               "・TagLib (LGPL v2.1 / MPL 1.1) https://taglib.org/\n"
               "・MeCab (BSD / LGPL v2.1 / GPL v2) https://taku910.github.io/mecab/\n"
               "・IPADIC (IPA 辞書、IPADIC のライセンス)\n"
               "・ENAMDICT と EDICT (人名と外来語の辞書): Electronic Dictionary Research and "
               "Development Group の著作物。同グループのライセンス (CC BY-SA 4.0) に従って"
               "使用しています。https://www.edrdg.org/edrdg/licence.html\n"
               "・KANJIDIC (同グループ、CC BY-SA 4.0): 漢字の読み。Unicode の Unihan データベース "
               "(Unicode License) とあわせて旧字・異体字の対応表\n"
               "・zlib (zlib License)\n\n"
               "元に戻すための記録と前回の一覧は、次のフォルダに保存されます:\n%2\n"
               "書き換えと整理に使った英語名は次のファイルに記録され、次の補完で使われます。"
               "テキストエディタで直せます:\n%3")
        .arg(QStringLiteral(MUSICTIDY_VERSION),
             state_folder.isEmpty() ? QStringLiteral("(ありません)") : state_folder,
             names_file.isEmpty() ? QStringLiteral("(ありません)") : names_file);
}

}  // namespace musictidy
