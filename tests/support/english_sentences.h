#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <cstring>

namespace musictidy::testing {

// The English sentences in a text the window shows: two English words in a row,
// once what is not the window's own words is set aside (paths, the names of
// files and tools, and the system's own error texts, which the system words in
// its own language).
inline QStringList EnglishSentencesIn(QString text) {
    // The system's texts for errno values, as strerror words them here.
    for (int code = 1; code < 140; ++code) {
        text.replace(QString::fromUtf8(std::strerror(code)), QString());
    }
    // Paths: in brackets, in quotes, or from a root to the end of the line.
    static const QRegularExpression paths(
        QStringLiteral(R"(\[[^\]]*\]|"[^"]*"|(^|[\s：:(])(/|[A-Za-z]:\\|\\\\)[^\r\n\]"]*)"));
    text.replace(paths, QStringLiteral(" "));
    static const QRegularExpression names(QStringLiteral(
        R"(\b(MP3|M4A|M4a|CSV|UTF-8|Shift_JIS|Excel|ENAMDICT|EDICT|MeCab|IPADIC|HOME|)"
        R"(XDG_STATE_HOME|XDG_DATA_HOME|APPDATA|LOCALAPPDATA|Ctrl\+\S+|Esc|F\d+|Qt|TagLib|)"
        R"(KANJIDIC|CC BY-SA( \d\.\d)?|GPL|LGPL|MIT License|zlib License|musictidy\S*|Segoe UI|)"
        R"(Electronic Dictionary Research and Development Group)\b)"));
    text.replace(names, QStringLiteral(" "));
    static const QRegularExpression two_words(
        QStringLiteral(R"([A-Za-z]{2,}[ ,.;:'-]+[A-Za-z]{2,})"));
    QStringList found;
    for (auto match = two_words.globalMatch(text); match.hasNext();) {
        found.push_back(match.next().captured());
    }
    return found;
}

}  // namespace musictidy::testing
