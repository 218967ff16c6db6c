#include "app/about_text.h"

#ifndef MUSICTIDY_VERSION
#define MUSICTIDY_VERSION "0"
#endif

namespace musictidy {

QString AboutText() {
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
               "・zlib (zlib License)\n\n"
               "元に戻すための記録と前回の一覧は、利用者の状態フォルダ "
               "($XDG_STATE_HOME/musictidy、Windows では %LOCALAPPDATA%\\musictidy) "
               "に保存されます。")
        .arg(QStringLiteral(MUSICTIDY_VERSION));
}

}  // namespace musictidy
