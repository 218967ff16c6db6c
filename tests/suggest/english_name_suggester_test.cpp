// The text rules of the English name suggestions, through the real MeCab and IPADIC.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "suggest/english_name_suggester.h"
#include "support/test_places.h"

namespace musictidy {
namespace {

struct TextCase {
    const char* text;
    NameKind kind;
    std::optional<std::string> suggestion;  // nothing: the cell stays empty
};

std::ostream& operator<<(std::ostream& out, const TextCase& c) {
    return out << c.text;
}

class SuggestionRules : public ::testing::TestWithParam<TextCase> {
protected:
    // One dictionary load for the whole table, as one command has.
    static void SetUpTestSuite() {
        suggester_ = std::make_unique<EnglishNameSuggester>(testing::TestPlaces());
    }
    static void TearDownTestSuite() { suggester_.reset(); }

    static std::unique_ptr<EnglishNameSuggester> suggester_;
};

std::unique_ptr<EnglishNameSuggester> SuggestionRules::suggester_;

TEST_P(SuggestionRules, Suggests) {
    EXPECT_EQ(suggester_->Suggest(GetParam().text, GetParam().kind), GetParam().suggestion);
}

constexpr NameKind kArtist = NameKind::kArtist;
constexpr NameKind kTitle = NameKind::kTitle;

INSTANTIATE_TEST_SUITE_P(
    AsciiStays, SuggestionRules,
    ::testing::Values(TextCase{"  Hello World  ", kTitle, "Hello World"},
                      TextCase{"B'z", kArtist, "B'z"},
                      TextCase{"01 - don't stop (remix)", kTitle, "01 - don't stop (remix)"},
                      TextCase{"   ", kTitle, std::nullopt}, TextCase{"", kArtist, std::nullopt}));

INSTANTIATE_TEST_SUITE_P(
    FullWidthAndPunctuation, SuggestionRules,
    ::testing::Values(TextCase{"ＴＲＦ　２０００", kArtist, "TRF 2000"},
                      TextCase{"（Ｌｉｖｅ）！", kTitle, "(Live)!"},
                      TextCase{"春よ、来い", kTitle, "Haru yo, Koi"},
                      TextCase{"ミント・ジャム", kTitle, "Mint Jam"},
                      TextCase{"「夜に駆ける」", kTitle, "\"Yoru ni Kakeru\""},
                      TextCase{"『花』", kTitle, "\"Hana\""},
                      TextCase{"愛～永遠～", kTitle, "Ai ~Eien~"},
                      TextCase{"【Live】東京", kTitle, "[Live] Tokyo"},
                      TextCase{"四季より「春」", kTitle, "Shiki yori \"Haru\""},
                      // No space inside a quotation, after its 。 either.
                      TextCase{"朝（映画「君の名は。」主題歌）", kTitle,
                               "Asa (Eiga \"Kimi no Na wa.\" Shudaika)"},
                      TextCase{"ベートーヴェン：運命", kTitle, "Beethoven: Unmei"},
                      TextCase{"℃-ute", kArtist, "C-ute"},
                      TextCase{"宇多田ヒカル; 椎名林檎", kArtist, "Utada Hikaru; Shiina Ringo"},
                      TextCase{"ﾊﾟﾝﾀﾞ", kTitle, "Panda"},
                      // Decomposed kana, as file names made on a Mac have them.
                      TextCase{"ト\u3099ラえもん", kTitle, "Doraemon"}));

INSTANTIATE_TEST_SUITE_P(
    Hepburn, SuggestionRules,
    ::testing::Values(TextCase{"富士山", kTitle, "Fujisan"}, TextCase{"地図", kTitle, "Chizu"},
                      TextCase{"夏", kTitle, "Natsu"}, TextCase{"静か", kTitle, "Shizuka"},
                      TextCase{"抹茶", kTitle, "Matcha"}, TextCase{"いっぱい", kTitle, "Ippai"},
                      TextCase{"原因", kTitle, "Gen'in"}, TextCase{"金曜日", kTitle, "Kin'yobi"},
                      TextCase{"新聞", kTitle, "Shinbun"}, TextCase{"ファン", kTitle, "Fan"},
                      TextCase{"トトロ", kTitle, "Totoro"}));

// Long vowels without macrons: ou, oo, uu and ー written short; ei kept.
INSTANTIATE_TEST_SUITE_P(LongVowels, SuggestionRules,
                         ::testing::Values(TextCase{"東京", kTitle, "Tokyo"},
                                           TextCase{"大阪", kTitle, "Osaka"},
                                           TextCase{"坂本龍一", kArtist, "Sakamoto Ryuichi"},
                                           TextCase{"尾崎豊", kArtist, "Ozaki Yutaka"},
                                           TextCase{"先生", kTitle, "Sensei"},
                                           TextCase{"映画", kTitle, "Eiga"},
                                           TextCase{"ラーメン", kTitle, "Ramen"},
                                           // A word MeCab does not know, in kana.
                                           TextCase{"トウキョウ", kTitle, "Tokyo"},
                                           TextCase{"上を向いて歩こう", kTitle, "Ue o Muite Aruko"},
                                           // A verb's own ou is no long vowel.
                                           TextCase{"君を想う", kTitle, "Kimi o Omou"}));

INSTANTIATE_TEST_SUITE_P(
    ParticlesAndCapitals, SuggestionRules,
    ::testing::Values(
        TextCase{"愛は勝つ", kTitle, "Ai wa Katsu"},
        TextCase{"東京へ行こう", kTitle, "Tokyo e Iko"},
        TextCase{"世界に一つだけの花", kTitle, "Sekai ni Hitotsu dake no Hana"},
        TextCase{"世界に一つだけの花", kArtist, "Sekai Ni Hitotsu Dake No Hana"},
        TextCase{"残酷な天使のテーゼ", kTitle, "Zankoku na Tenshi no Teze"},
        TextCase{"君が好きだと叫びたい", kTitle, "Kimi ga Suki da to Sakebitai"},
        TextCase{"飾りじゃないのよ涙は", kTitle, "Kazari ja Nai no yo Namida wa"},
        TextCase{"悲しい色やね", kTitle, "Kanashii Iro ya ne"},  // Kansai's copula
        TextCase{"世界はそれを愛と呼ぶんだぜ", kTitle, "Sekai wa Sore o Ai to Yobun da ze"},
        TextCase{"宇多田ヒカル", kArtist, "Utada Hikaru"},
        TextCase{"いきものがかり", kArtist, "Ikimonogakari"},
        TextCase{"竹内まりや", kArtist, "Takeuchi Mariya"},
        TextCase{"負けないで", kTitle, "Makenaide"}, TextCase{"愛してる", kTitle, "Aishiteru"},
        // Not the dictionary's makeshift with a filler (Amagi Etsu E):
        // the likeliest reading without one, 越え voiced after a noun.
        TextCase{"天城越え", kTitle, "Amagi Goe"}, TextCase{"峠越え", kTitle, "Toge Goe"},
        // 日和 too; alone it is hiyori.
        TextCase{"群青日和", kTitle, "Gunjo Biyori"}, TextCase{"日和", kTitle, "Hiyori"},
        // 色 after a word of one kanji or in hiragana is the colour, iro.
        TextCase{"夏色", kTitle, "Natsuiro"}, TextCase{"国際色", kTitle, "Kokusaishoku"},
        TextCase{"さくら色", kTitle, "Sakurairo"}, TextCase{"越えて", kTitle, "Koete"},
        // 笠 and 傘 voiced after a noun, 桜 after a noun that is no person's
        // name, 行き after a place bound for it.
        TextCase{"潮来笠", kTitle, "Itako Gasa"}, TextCase{"恋の傘", kTitle, "Koi no Kasa"},
        TextCase{"千本桜", kTitle, "Senbonzakura"}, TextCase{"山田桜", kArtist, "Yamada Sakura"},
        TextCase{"北国行きで", kTitle, "Kitaguniyuki de"}));

INSTANTIATE_TEST_SUITE_P(
    DigitsAndAsciiWords, SuggestionRules,
    ::testing::Values(TextCase{"01 ありがとう", kTitle, "01 Arigato"},
                      TextCase{"01ありがとう", kTitle, "01 Arigato"},
                      TextCase{"銀河鉄道999", kTitle, "Ginga Tetsudo 999"},
                      TextCase{"夜に駆ける (Live)", kTitle, "Yoru ni Kakeru (Live)"},
                      TextCase{"Mr.Childrenの歌", kTitle, "Mr.Children no Uta"}));

// Artists by the name they use, from ENAMDICT or the program's own list, however the
// tag spaces or widens them, alone or among others; titles from the readings.
INSTANTIATE_TEST_SUITE_P(
    KnownArtists, SuggestionRules,
    ::testing::Values(
        TextCase{"山下達郎", kArtist, "Yamashita Tatsuro"},
        TextCase{"山下　達郎", kArtist, "Yamashita Tatsuro"},
        TextCase{"ドリームズ・カム・トゥルー", kArtist, "Dreams Come True"},
        TextCase{"ドリームズ カム トゥルー", kArtist, "Dreams Come True"},
        TextCase{"シャ乱Ｑ", kArtist, "Sharan Q"},
        TextCase{"スピッツ; 山下達郎", kArtist, "Spitz; Yamashita Tatsuro"},
        TextCase{"宇多田ヒカル feat. 椎名林檎", kArtist, "Utada Hikaru feat. Shiina Ringo"},
        TextCase{"加藤ミリヤ", kArtist, "Kato Miliyah"},
        TextCase{"加藤ミリヤ", kTitle, "Kato Miriya"},
        // Read as names: a family name's suffix is a given name.
        TextCase{"田中風", kArtist, "Tanaka Kaze"}, TextCase{"田中風", kTitle, "Tanakafu"},
        // A surname and a given name ENAMDICT knows, read as persons are.
        TextCase{"佐藤美嘉", kArtist, "Sato Mika"},
        // ENAMDICT's hyphen for a long vowel is the vowel alone, its
        // dzu zu.
        TextCase{"上々颱風", kArtist, "Shanshantaifun"},
        TextCase{"笠置シヅ子", kArtist, "Kasagi Shizuko"},
        // The oo ending a name is two sounds (基央 moto + o); a
        // long o elsewhere is one (大野 Ono).
        TextCase{"藤原基央", kArtist, "Fujiwara Motoo"}, TextCase{"大野智", kArtist, "Ono Satoshi"},
        // A given name is never one sound (希 Nozomi, not Ki).
        TextCase{"佐々木希", kArtist, "Sasaki Nozomi"},
        // A given name in katakana: a short one as it reads, a longer
        // one that is an English word in English, and so a short common
        // word no given name is written as; a group ENAMDICT has whole
        // with such a word at its end likewise.
        TextCase{"西野カナ", kArtist, "Nishino Kana"},
        TextCase{"竹原ピストル", kArtist, "Takehara Pistol"},
        TextCase{"甲斐バンド", kArtist, "Kai Band"},
        // の written 乃 in a band's name.
        TextCase{"湘南乃風", kArtist, "Shonan No Kaze"},
        TextCase{"電撃ネットワーク", kArtist, "Dengeki Network"}));

// Titles in hiragana alone, divided into the words EDICT reads so where MeCab's
// dictionary, which writes them with kanji, cuts them elsewhere; set phrases and
// words beginning with a particle are not taken for one word; an artist's name in
// hiragana stays one word. No word begins with a small kana or ends with っ; a word
// of one kana (木 き) is a word, a name MeCab guesses seldom one.
INSTANTIATE_TEST_SUITE_P(
    KanaOnlyTitles, SuggestionRules,
    ::testing::Values(TextCase{"やさしいきもち", kTitle, "Yasashii Kimochi"},
                      TextCase{"ちいさなてのひら", kTitle, "Chiisana Tenohira"},
                      TextCase{"ひだまりのうた", kTitle, "Hidamari no Uta"},
                      TextCase{"こいのうた", kTitle, "Koi no Uta"},
                      TextCase{"ゆめのなか", kTitle, "Yume no Naka"},
                      TextCase{"てをつなごう", kTitle, "Te o Tsunago"},
                      TextCase{"もも", kTitle, "Momo"},
                      TextCase{"にんじゃりばんばん", kTitle, "Ninjaribanban"},
                      TextCase{"さっちゃん", kTitle, "Satchan"},
                      TextCase{"どんなときも。", kTitle, "Donna Toki mo."},
                      TextCase{"なんでもないや", kTitle, "Nandemonai ya"},
                      TextCase{"あばよ", kTitle, "Abayo"},
                      TextCase{"ゆうやけこやけ", kTitle, "Yuyake Koyake"},
                      // A particle after a verb's ending is no word's first kana (もうまく).
                      TextCase{"なにやってもうまくいかない", kTitle, "Nani Yatte mo Umaku Ikanai"},
                      TextCase{"おおきなくりのきのしたで", kTitle, "Okina Kuri no Ki no Shita de"},
                      TextCase{"ひだまりのうた", kArtist, "Hidamarinouta"}));

// Hiragana among other text is divided so too where it begins the title or MeCab does
// not know a word in it; endings after kanji stay as MeCab reads them.
INSTANTIATE_TEST_SUITE_P(
    HiraganaAmongOtherText, SuggestionRules,
    ::testing::Values(TextCase{"さざんかの宿", kTitle, "Sazanka no Yado"},
                      TextCase{"ほたるの光", kTitle, "Hotaru no Hikari"},
                      TextCase{"みずいろの雨", kTitle, "Mizuiro no Ame"},
                      // After an exclamation, a phrase of its own; an honorific written
                      // with its word.
                      TextCase{"およげ!たいやきくん", kTitle, "Oyoge! Taiyakikun"},
                      TextCase{"夢をあきらめないで", kTitle, "Yume o Akiramenaide"},
                      TextCase{"あなたに会えてよかった", kTitle, "Anata ni Aete Yokatta"}));

// English loanwords in katakana in English, where EDICT's English sounds like them;
// Japanese words in katakana and names it does not know in romaji.
INSTANTIATE_TEST_SUITE_P(
    Loanwords, SuggestionRules,
    ::testing::Values(
        TextCase{"ラブ・ストーリーは突然に", kTitle, "Love Story wa Totsuzen ni"},
        TextCase{"ヘビーローテーション", kTitle, "Heavy Rotation"},
        TextCase{"ワンダフルワールド", kTitle, "Wonderful World"},
        TextCase{"ドライフラワー", kTitle, "Dry Flower"}, TextCase{"アイドル", kTitle, "Idol"},
        TextCase{"パーティー", kTitle, "Party"}, TextCase{"カブトムシ", kTitle, "Kabutomushi"},
        TextCase{"サヨナラ", kTitle, "Sayonara"}, TextCase{"ラーメン", kTitle, "Ramen"},
        TextCase{"スピッツ", kArtist, "Spitz"},
        // The article before a loanword, a plural after t, a wave dash
        // for a long vowel.
        TextCase{"ザ・ブルーハーツ", kTitle, "The Blue Hearts"},
        TextCase{"ザ☆ピ～ス!", kTitle, "The Peace!"}, TextCase{"夜明け～朝", kTitle, "Yoake~Asa"},
        TextCase{"シーソーゲーム～勇敢な恋の歌～", kTitle, "Seesaw Game ~Yukan na Koi no Uta~"},
        // An adjective with its stem in katakana is one word; a loanword in hiragana
        // is English, a Japanese word in kana stays, and so does a verb's ending.
        TextCase{"ズルい女", kTitle, "Zurui Onna"},
        TextCase{"らいおんハート", kTitle, "Lion Heart"},
        TextCase{"ばななの涙", kTitle, "Banana no Namida"}, TextCase{"いくら", kTitle, "Ikura"},
        TextCase{"逢いたくていま", kTitle, "Aitakute Ima"},
        TextCase{"世界に一つだけの花 〜シングル・ヴァージョン〜", kTitle,
                 "Sekai ni Hitotsu dake no Hana ~Single Version~"},
        // An English u spoken yu; small English words between others.
        TextCase{"ユニコーン", kArtist, "Unicorn"},
        TextCase{"ワールドイズマイン", kTitle, "World Is Mine"},
        TextCase{"ストーリーオブマイライフ", kTitle, "Story of My Life"},
        TextCase{"ヒカルの碁", kTitle, "Hikaru no Go"}));

// Foreign names and songs in katakana: names as ENAMDICT writes them, in an artist's
// name before a rare EDICT word or a compound, whole (not a surname and a given name of
// its own); in a title after the loanwords. A Japanese name ENAMDICT has in katakana
// stays romaji with short long vowels.
INSTANTIATE_TEST_SUITE_P(
    ForeignNames, SuggestionRules,
    ::testing::Values(
        TextCase{"ホイットニー・ヒューストン", kArtist, "Whitney Houston"},
        TextCase{"ヒューストン", kArtist, "Houston"},
        TextCase{"ももいろクローバーZ", kArtist, "Momoiro Clover Z"},
        TextCase{"セリーヌ・ディオン", kArtist, "Celine Dion"},
        TextCase{"マイケル・ジャクソン", kArtist, "Michael Jackson"},
        TextCase{"ハリウッド", kTitle, "Hollywood"}, TextCase{"シャングリラ", kTitle, "Shangri-La"},
        TextCase{"メルト", kTitle, "Melt"}, TextCase{"ルフラン", kTitle, "Refrain"},
        TextCase{"ガラスの少年", kTitle, "Glass no Shonen"}, TextCase{"ユウキ", kArtist, "Yuki"},
        // Small English words apart between others in a title; in an
        // artist's name it may be a name (アイ), unless no one is named so.
        TextCase{"ユア・ソング", kTitle, "Your Song"},
        TextCase{"フライ・ミー・トゥ・ザ・ムーン", kTitle, "Fly Me to the Moon"},
        TextCase{"ウィ・アー・ザ・ワールド", kTitle, "We Are the World"},
        TextCase{"ライク・ア・ヴァージン", kTitle, "Like a Virgin"},
        // The long vowel at the end left out; a v written ヴ.
        TextCase{"ボヘミアン・ラプソディ", kTitle, "Bohemian Rhapsody"},
        TextCase{"ピチカート・ファイヴ", kArtist, "Pizzicato Five"},
        TextCase{"アイ・ジョージ", kArtist, "Ai George"},
        // In an artist's name, a small word no person is named by.
        TextCase{"アース・ウインド・アンド・ファイアー", kArtist, "Earth Wind and Fire"}));

// Foreign persons in katakana: a person ENAMDICT has whole, with or without the marks
// between the names; otherwise each name as persons' names spell it (ジョン John, ポール
// Paul), an English word as the word (ブラウン Brown), two names run together divided
// where both are names. An equals sign or double hyphen joins names with a hyphen.
INSTANTIATE_TEST_SUITE_P(
    ForeignPersons, SuggestionRules,
    ::testing::Values(TextCase{"ジョン・レノン", kArtist, "John Lennon"},
                      TextCase{"ジョンレノン", kArtist, "John Lennon"},
                      TextCase{"ジョン・デンバー", kArtist, "John Denver"},
                      TextCase{"ポール・モーリア", kArtist, "Paul Mauriat"},
                      TextCase{"エルトンジョン", kArtist, "Elton John"},
                      TextCase{"ジェームスブラウン", kArtist, "James Brown"},
                      TextCase{"ビリー・ジョエル", kArtist, "Billy Joel"},
                      TextCase{"オリビア・ニュートン＝ジョン", kArtist, "Olivia Newton-John"},
                      TextCase{"ジャン゠ミシェル・ジャール", kArtist, "Jean-Michel Jarre"},
                      // ENAMDICT's romaji of a Japanese name in katakana is no foreign
                      // spelling: EDICT's word is the English; a name EDICT has stays.
                      TextCase{"トータス松本", kArtist, "Tortoise Matsumoto"},
                      TextCase{"ディオン", kArtist, "Dion"}));

// A title's coined word, kanji MeCab reads one by one as words of their own, is read
// as such words are, in the kanji's Chinese-derived readings; pronouns stay words.
INSTANTIATE_TEST_SUITE_P(CoinedWords, SuggestionRules,
                         ::testing::Values(TextCase{"廻廻奇譚", kTitle, "Kaikai Kitan"},
                                           TextCase{"残響散歌", kTitle, "Zankyo Sanka"},
                                           TextCase{"創聖のアクエリオン", kTitle,
                                                    "Sosei no Akuerion"},
                                           TextCase{"君僕", kTitle, "Kimi Boku"}));

// A name a title credits is read as an artist's.
INSTANTIATE_TEST_SUITE_P(CreditedNames, SuggestionRules,
                         ::testing::Values(TextCase{"Lemon (feat. 米津玄師)", kTitle,
                                                    "Lemon (feat. Yonezu Kenshi)"},
                                           TextCase{"Soup feat. 椎名林檎 & 宇多田ヒカル", kTitle,
                                                    "Soup feat. Shiina Ringo & Utada Hikaru"},
                                           TextCase{"打上花火 (DAOKO × 米津玄師)", kTitle,
                                                    "Uchiagehanabi (DAOKO x Yonezu Kenshi)"}));

// A surname and a given name in hiragana are a person's name, even where MeCab makes
// other words of them (三山 as three mountains, ひろし as an adjective); a band's name of
// kanji and kana stays words.
INSTANTIATE_TEST_SUITE_P(SurnameThenHiraganaName, SuggestionRules,
                         ::testing::Values(TextCase{"三山ひろし", kArtist, "Miyama Hiroshi"},
                                           TextCase{"細川たかし", kArtist, "Hosokawa Takashi"},
                                           TextCase{"神聖かまってちゃん", kArtist,
                                                    "Shinsei Kamattechan"}));

// A singer known by a given name alone: as MeCab reads it where it reads one given name
// (a surname alone likewise), as ENAMDICT reads the given name where MeCab reads pieces
// or no noun; a common noun stays the word.
INSTANTIATE_TEST_SUITE_P(
    GivenNameAlone, SuggestionRules,
    ::testing::Values(TextCase{"麗奈", kArtist, "Rena"}, TextCase{"佳奈", kArtist, "Kana"},
                      TextCase{"﨑本", kArtist, "Sakimoto"}, TextCase{"琴音", kArtist, "Kotone"},
                      TextCase{"唯", kArtist, "Yui"}, TextCase{"嵐", kArtist, "Arashi"},
                      TextCase{"風", kArtist, "Kaze"},
                      // Three kanji too, but where MeCab reads a surname and a given name.
                      TextCase{"友梨奈", kArtist, "Yurina"}, TextCase{"喜多郎", kArtist, "Kitaro"},
                      TextCase{"原由子", kArtist, "Hara Yuko"}));

// With neither ENAMDICT nor EDICT: MeCab's readings alone, and a given name it has
// only in pieces is a guess that leaves the cell empty.
TEST(SuggestionsWithoutDictionaries, ComeFromTheReadingsAlone) {
    EnglishNameSuggester suggester(std::nullopt, RememberedNames{});
    EXPECT_FALSE(suggester.HasDictionaries());
    EXPECT_EQ(suggester.Suggest("佐藤美嘉", kArtist), std::nullopt);
    EXPECT_EQ(suggester.Suggest("ミント・ジャム", kTitle), "Minto Jamu");
    EXPECT_EQ(suggester.Suggest("ドリームズ・カム・トゥルー", kArtist), "Dreams Come True");
    EXPECT_EQ(suggester.Suggest("上を向いて歩こう", kTitle), "Ue o Muite Aruko");
}

// Numbers with counters are read as one word each, the rest of the title around them.
INSTANTIATE_TEST_SUITE_P(
    Counters, SuggestionRules,
    ::testing::Values(TextCase{"3月9日", kTitle, "Sangatsu Kokonoka"},
                      TextCase{"十七歳の地図", kTitle, "Junanasai no Chizu"},
                      TextCase{"01 1000年の恋", kTitle, "01 Sennen no Koi"},
                      // A particle right after one is a particle.
                      TextCase{"六兆年と一夜物語", kTitle, "Rokuchonen to Ichiya Monogatari"},
                      TextCase{"二十歳の恋", kTitle, "Hatachi no Koi"},
                      // A date in kanji numerals: two words, the
                      // day read as a day of the month.
                      TextCase{"一月一日", kTitle, "Ichigatsu Tsuitachi"},
                      TextCase{"七月七日", kTitle, "Shichigatsu Nanoka"},
                      TextCase{"100万回の「I love you」", kTitle, "Hyakumankai no \"I love you\""},
                      TextCase{"3人と4人", kTitle, "Sannin to Yonin"}));

// A word MeCab takes for a suffix after a particle stands apart from the particle; a
// suffix after a verb's te-form stays with it.
INSTANTIATE_TEST_SUITE_P(SuffixAfterParticle, SuggestionRules,
                         ::testing::Values(TextCase{"夢の号", kTitle, "Yume no Go"},
                                           TextCase{"神聖かまってちゃん", kArtist,
                                                    "Shinsei Kamattechan"}));

// A kana iteration mark is the kana it repeats, voiced after ゞ.
INSTANTIATE_TEST_SUITE_P(KanaIterationMarks, SuggestionRules,
                         ::testing::Values(TextCase{"昭和枯れすゝき", kTitle, "Showa Karesusuki"},
                                           TextCase{"こゝろ", kTitle, "Kokoro"},
                                           TextCase{"金子みすゞ", kArtist, "Kaneko Misuzu"}));

// The kanji zero is a numeral, never a name left without romaji.
INSTANTIATE_TEST_SUITE_P(KanjiZero, SuggestionRules,
                         ::testing::Values(TextCase{"〇", kTitle, "Zero"},
                                           TextCase{"一〇", kArtist, "Ju"}));

// Loanwords written with エイ for the long e are found as EDICT writes them; ウイ, ウエ
// beginning a word are wi, we, not within one (キッチン|ウエア); ッ stands for the consonant
// English has there (グッバイ goodbye); a rare English gloss of what is a proper name is no source
// word: the romaji is what listeners know. A katakana word at the head of a compound is English
// too.
INSTANTIATE_TEST_SUITE_P(
    LoanwordSpellings, SuggestionRules,
    ::testing::Values(
        TextCase{"チョコレイト・ディスコ", kTitle, "Chocolate Disco"},
        TextCase{"ハルジオン", kTitle, "Harujion"}, TextCase{"北ウイング", kTitle, "Kita Wing"},
        TextCase{"ウインター・ワンダーランド", kTitle, "Winter Wonderland"},
        TextCase{"キッチンウエア", kTitle, "Kitchenware"},
        TextCase{"グッバイ宣言", kTitle, "Goodbye Sengen"},
        TextCase{"ピースサイン", kTitle, "Peace Sign"},
        // What a collection's titles add: the sense of recordings (track, not truck), the
        // word in -er of a gloss in -ing (remastering).
        TextCase{"夏祭り（ボーナス・トラック）", kTitle, "Natsumatsuri (Bonus Track)"},
        TextCase{"さくら【リマスター】", kTitle, "Sakura [Remaster]"},
        TextCase{"フル・コーラス", kTitle, "Full Chorus"},
        // A foreign given name between loanwords; not where no loanword is sure.
        TextCase{"スーパーマリオブラザーズ 地上BGM", kTitle, "Super Mario Brothers Chijo BGM"},
        TextCase{"ケセラセラ", kTitle, "Keserasera"},
        TextCase{"セーラー服と機関銃", kTitle, "Sailor Fuku to Kikanju"},
        // A Japanese word in katakana beside a loanword: romaji and
        // English; an old spelling EDICT keeps (アイノ "Ainu") is no
        // English word there.
        TextCase{"スキマスイッチ", kArtist, "Sukima Switch"},
        TextCase{"オトナブルー", kTitle, "Otona Blue"},
        TextCase{"タマシイレボリューション", kTitle, "Tamashii Revolution"},
        TextCase{"キャッチ", kTitle, "Catch"}, TextCase{"ボクノート", kTitle, "Boku Note"},
        TextCase{"カゲロウデイズ", kTitle, "Kagero Days"},
        TextCase{"アクエリオン", kTitle, "Akuerion"},
        // A coined word before a loanword, in a title; not where MeCab
        // reads a particle in it.
        TextCase{"ようこそジャパリパークへ", kTitle, "Yokoso Japari Park e"},
        TextCase{"ブリキノダンス", kTitle, "Buriki no Dansu"},
        // An onomatopoeic word is Japanese, whatever EDICT's English for
        // it (ニャン "meow").
        TextCase{"おニャン子クラブ", kArtist, "Onyanko Club"},
        TextCase{"ドキドキラブ", kTitle, "Dokidoki Love"},
        // A Japanese phrase written in katakana for style: its words
        // and particles.
        TextCase{"アイノカタチ", kTitle, "Ai no Katachi"},
        TextCase{"ユメノカケラ", kTitle, "Yume no Kakera"},
        TextCase{"ヒトリノ夜", kTitle, "Hitori no Yoru"}, TextCase{"風ノ唄", kTitle, "Kaze no Uta"},
        TextCase{"悪ノ娘", kTitle, "Aku no Musume"},
        TextCase{"夜空ノムコウ", kTitle, "Yozora no Muko"},
        // A name in katakana is no particle and a word.
        TextCase{"恋するモトコ", kTitle, "Koisuru Motoko"},
        // A word MeCab does not know, which it cuts into sounds, is one.
        TextCase{"風の谷のナウシカ", kTitle, "Kaze no Tani no Naushika"},
        TextCase{"カオナシ", kTitle, "Kaonashi"}));

// Words EDICT has whole that MeCab reads in pieces: as EDICT reads them, as one word
// where the reading is its own or a kanji alone is part of it; two words read as usual
// stay two. A word with its kana ending that MeCab reads kanji by kanji is one too.
INSTANTIATE_TEST_SUITE_P(
    DictionaryWords, SuggestionRules,
    ::testing::Values(
        TextCase{"十六夜", kTitle, "Izayoi"},
        TextCase{"あの素晴しい愛をもう一度", kTitle, "Ano Subarashii Ai o Mo Ichido"},
        TextCase{"大きな古時計", kTitle, "Okina Furudokei"},
        TextCase{"三日月の夜", kTitle, "Mikazuki no Yoru"},
        TextCase{"冬景色", kTitle, "Fuyugeshiki"}, TextCase{"夏祭り", kTitle, "Natsumatsuri"},
        TextCase{"天体観測", kTitle, "Tentai Kansoku"},
        // A song MeCab has as one word with の in it
        // is its words; a set word of one kanji on
        // each side stays one.
        TextCase{"荒城の月", kTitle, "Kojo no Tsuki"}, TextCase{"天の川", kTitle, "Amanogawa"},
        // A suffix MeCab cuts from a word: the word
        // (夏物 語: 夏 物語); not a suffix read as in
        // the word (恋人 達), nor a word EDICT has.
        TextCase{"二人の夏物語", kTitle, "Futari no Natsu Monogatari"},
        TextCase{"白い恋人達", kTitle, "Shiroi Koibitotachi"},
        TextCase{"外国語", kTitle, "Gaikokugo"},
        // A noun MeCab reads as before する, cut short
        // (罰 ばっ): whole where no する follows.
        TextCase{"罪と罰", kTitle, "Tsumi to Batsu"}, TextCase{"罰する", kTitle, "Bassuru"},
        // Kana MeCab reads twice, in the word and after it (或 アル, る).
        TextCase{"或る街の群青", kTitle, "Aru Machi no Gunjo"}));

// A word MeCab reads whole otherwise than EDICT: EDICT's reading where MeCab's is not
// one EDICT has; EDICT's common reading, a guess with MeCab's beside it, where MeCab's is
// not common. A kanji alone keeps MeCab's reading (EDICT marks 街 common as gai only).
TEST(SuggestionsOfWords, AreReadAsEdictReadsThem) {
    EnglishNameSuggester suggester(testing::TestPlaces());
    const auto unknown = suggester.SuggestWithSource("脱法ロック", kTitle);
    ASSERT_TRUE(unknown.has_value());
    EXPECT_EQ(unknown->text, "Dappo Rock");
    EXPECT_FALSE(unknown->mark.IsGuess());
    const auto uncommon = suggester.SuggestWithSource("一途", kTitle);
    ASSERT_TRUE(uncommon.has_value());
    EXPECT_EQ(uncommon->text, "Ichizu");
    EXPECT_TRUE(uncommon->mark.IsGuess());
    EXPECT_EQ(uncommon->mark.alternative, "Itto");
    // A word MeCab takes for a surname before another (深海 fukaumi), where EDICT has
    // a common word written so; not a name EDICT has only a rare word for (飛鳥 hicho).
    const auto surname = suggester.SuggestWithSource("深海少女", kTitle);
    ASSERT_TRUE(surname.has_value());
    EXPECT_EQ(surname->text, "Shinkai Shojo");
    EXPECT_EQ(suggester.Suggest("飛鳥", kTitle), "Asuka");
    const auto alone = suggester.SuggestWithSource("海の見える街", kTitle);
    ASSERT_TRUE(alone.has_value());
    EXPECT_EQ(alone->text, "Umi no Mieru Machi");
}

// A kanji MeCab cannot read still gets a name, marked as the guess it is: as most
// persons in ENAMDICT read it for an artist (the next likeliest offered beside it),
// from KANJIDIC for a title (a Japanese reading of the kanji alone, else its Chinese one).
TEST(SuggestionsOfUnreadKanji, AreMarkedGuesses) {
    EnglishNameSuggester suggester(testing::TestPlaces());
    const auto artist = suggester.SuggestWithSource("颯", kArtist);
    ASSERT_TRUE(artist.has_value());
    EXPECT_TRUE(artist->mark.IsGuess());
    EXPECT_FALSE(artist->mark.alternative.empty());
    EXPECT_NE(artist->mark.alternative, artist->text);
    const auto title = suggester.SuggestWithSource("颯の歌", kTitle);
    ASSERT_TRUE(title.has_value());
    EXPECT_EQ(title->text, "Satsu no Uta");
    EXPECT_EQ(title->mark.source, SuggestionSource::kGuessKanjiAlone);
    // KANJIDIC's Japanese reading of 唱 is that of the verb 唱える, not of the kanji alone.
    EXPECT_EQ(suggester.Suggest("唱", kTitle), "Sho");
    const auto coined = suggester.SuggestWithSource("残響散歌", kTitle);
    ASSERT_TRUE(coined.has_value());
    EXPECT_EQ(coined->mark.source, SuggestionSource::kGuessKanjiAlone);
}

// という is the particle と and the verb いう, written as read, not as pronounced.
INSTANTIATE_TEST_SUITE_P(QuotingParticle, SuggestionRules,
                         ::testing::Values(TextCase{"愛という名のもとに", kTitle,
                                                    "Ai to Iu Na no Moto ni"},
                                           TextCase{"君という花", kTitle, "Kimi to Iu Hana"}));

// A place's name is written apart from the geographic word it ends with.
INSTANTIATE_TEST_SUITE_P(PlaceNames, SuggestionRules,
                         ::testing::Values(TextCase{"襟裳岬", kTitle, "Erimo Misaki"},
                                           TextCase{"津軽海峡", kTitle, "Tsugaru Kaikyo"},
                                           TextCase{"能登半島", kTitle, "Noto Hanto"},
                                           TextCase{"津軽平野", kTitle, "Tsugaru Heiya"},
                                           TextCase{"志賀高原", kTitle, "Shiga Kogen"}));

// A place MeCab reads kanji by kanji is read as ENAMDICT reads the place, a guess
// with MeCab's reading beside it.
TEST(SuggestionsOfPlaces, AreGuessesBesideMecabsReading) {
    EnglishNameSuggester suggester(testing::TestPlaces());
    const auto title = suggester.SuggestWithSource("矢切の渡し", kTitle);
    ASSERT_TRUE(title.has_value());
    EXPECT_EQ(title->text, "Yagiri no Watashi");
    EXPECT_TRUE(title->mark.IsGuess());
    EXPECT_EQ(title->mark.alternative, "Ya Setsu no Watashi");
}

// A surname and then a word MeCab reads as a common word, not a given name: the word's
// reading is a guess (七尾旅人 is Tabito, not the traveller).
TEST(SuggestionsOfNames, AGivenNameReadAsAWordIsAGuess) {
    EnglishNameSuggester suggester(testing::TestPlaces());
    const auto artist = suggester.SuggestWithSource("七尾旅人", kArtist);
    ASSERT_TRUE(artist.has_value());
    EXPECT_EQ(artist->mark.source, SuggestionSource::kGuessNameSplit);
    const auto known = suggester.SuggestWithSource("山下達郎", kArtist);
    ASSERT_TRUE(known.has_value());
    EXPECT_FALSE(known->mark.IsGuess());
}

// A person ENAMDICT has twice, read two ways that only MeCab's reading tells apart: the
// other reading is offered beside it.
TEST(SuggestionsOfNames, APersonReadTwoWaysIsAGuessWithTheOtherBesideIt) {
    EnglishNameSuggester suggester(testing::TestPlaces());
    const auto artist = suggester.SuggestWithSource("山崎ハコ", kArtist);
    ASSERT_TRUE(artist.has_value());
    EXPECT_TRUE(artist->mark.IsGuess());
    EXPECT_EQ(artist->text == "Yamazaki Hako" ? artist->mark.alternative : artist->text,
              "Yamasaki Hako");
}

// A surname ENAMDICT has that MeCab reads in pieces (上白石: 上, 白石), before a given
// name no person is known to bear: ENAMDICT's readings, the given name's as most given
// names are read (もね, not もえね), all of it a guess. Where MeCab reads the surname as
// one word, the given name too is read as most given names are (まもる, not まもり).
TEST(SuggestionsOfNames, UnknownPersonsAreReadAsMostNamesAre) {
    EnglishNameSuggester suggester(testing::TestPlaces());
    const auto in_pieces = suggester.SuggestWithSource("上白石萌音", kArtist);
    ASSERT_TRUE(in_pieces.has_value());
    EXPECT_EQ(in_pieces->text, "Kamishiraishi Mone");
    EXPECT_TRUE(in_pieces->mark.IsGuess());
    // So too where MeCab reads nothing as a name and cannot read a kanji (奈).
    const auto unread = suggester.SuggestWithSource("竹達彩奈", kArtist);
    ASSERT_TRUE(unread.has_value());
    EXPECT_EQ(unread->text, "Taketatsu Ayana");
    EXPECT_TRUE(unread->mark.IsGuess());
    // A given name MeCab reads as two names (友 and 梨奈): as ENAMDICT reads it whole,
    // a guess, rather than nothing (平手友梨奈, 百田夏菜子: 夏 taken for a surname).
    for (const auto& [name, romaji] :
         {std::pair{"平手友梨奈", "Hirate Yurina"}, std::pair{"百田夏菜子", "Momota Kanako"}}) {
        const auto two_names = suggester.SuggestWithSource(name, kArtist);
        ASSERT_TRUE(two_names.has_value()) << name;
        EXPECT_EQ(two_names->text, romaji);
        EXPECT_TRUE(two_names->mark.IsGuess()) << name;
    }
    const auto whole = suggester.SuggestWithSource("宮野真守", kArtist);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->text, "Miyano Mamoru");
}

// 詩 on its own in a title is the song, uta, a guess beside the poem, shi; in a word of
// its own it is read as that word is.
TEST(SuggestionsOfSongWords, AreGuessesBesideTheOtherReading) {
    EnglishNameSuggester suggester(testing::TestPlaces());
    const auto title = suggester.SuggestWithSource("名もなき詩", kTitle);
    ASSERT_TRUE(title.has_value());
    EXPECT_EQ(title->text, "Na mo Naki Uta");
    EXPECT_TRUE(title->mark.IsGuess());
    EXPECT_EQ(title->mark.alternative, "Na mo Naki Shi");
    EXPECT_EQ(suggester.Suggest("詩人の恋", kTitle), "Shijin no Koi");
}

// Old and variant kanji the dictionaries lack are read in their standard forms.
INSTANTIATE_TEST_SUITE_P(Variants, SuggestionRules,
                         ::testing::Values(TextCase{"髙橋優", kArtist, "Takahashi Yu"},
                                           TextCase{"髙田みづえ", kArtist, "Takada Mizue"},
                                           TextCase{"髙橋", kTitle, "Takahashi"},
                                           // Old forms of everyday kanji, where as
                                           // written they give only a guess.
                                           TextCase{"雪國", kTitle, "Yukiguni"},
                                           TextCase{"戀の歌", kTitle, "Koi no Uta"},
                                           // Old forms allowed in names (德 徳, 瀨 瀬).
                                           TextCase{"德永英明", kArtist, "Tokunaga Hideaki"},
                                           TextCase{"瀨川瑛子", kArtist, "Segawa Eiko"},
                                           // A name ENAMDICT has as written stays so.
                                           TextCase{"坂本龍一", kArtist, "Sakamoto Ryuichi"}));

// Latin letters with accents are written without them: the name is never left empty
// for an accent.
INSTANTIATE_TEST_SUITE_P(
    Accents, SuggestionRules,
    ::testing::Values(TextCase{"Björk", kArtist, "Bjork"}, TextCase{"Beyoncé", kArtist, "Beyonce"},
                      TextCase{"Jóga", kTitle, "Joga"},
                      TextCase{"Sigur Rós; Motörhead", kArtist, "Sigur Ros; Motorhead"},
                      TextCase{"Straße の歌", kTitle, "Strasse no Uta"}));

// Never half a name: a word without a reading, or a letter without an ASCII form,
// leaves the cell empty. Signs and emoji are decoration, a break between words as ★
// is; circled numbers are numbers.
INSTANTIATE_TEST_SUITE_P(NotRomanised, SuggestionRules,
                         ::testing::Values(TextCase{"\xF0\xA0\xAE\xB7田", kArtist, std::nullopt},
                                           TextCase{"Ωの歌", kTitle, std::nullopt},
                                           TextCase{"아이유", kArtist, std::nullopt},
                                           TextCase{"\xFF\xFE broken", kTitle, std::nullopt}));
INSTANTIATE_TEST_SUITE_P(Decoration, SuggestionRules,
                         ::testing::Values(TextCase{"ラーメン🍜", kTitle, "Ramen"},
                                           TextCase{"つんく♂", kArtist, "Tsunku"},
                                           TextCase{"ハート❤️", kTitle, "Heart"},
                                           TextCase{"恋①", kTitle, "Koi 1"}));

}  // namespace
}  // namespace musictidy
