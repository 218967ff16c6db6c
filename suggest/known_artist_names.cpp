#include "suggest/known_artist_names.h"

#include <string>
#include <unordered_map>

#include "suggest/code_points.h"

namespace musictidy {

namespace {

// Singers and bands that a Japanese collection of the last decades is likely to hold,
// with the Latin name they use or, for personal names, the Hepburn of their reading in
// this program's convention (no macrons; ou, oo and uu short; n' before a vowel).
// The dictionary reads many of these differently (達郎 Tatsuo, 浜崎 Hamazaki, 源
// Hajime), and katakana band names romanised are not the bands' names (Supittsu).
constexpr KnownArtist kKnownArtists[] = {
    // Singers.
    {"宇多田ヒカル", "Utada Hikaru"},
    {"浜崎あゆみ", "Hamasaki Ayumi"},
    {"坂本龍一", "Sakamoto Ryuichi"},
    {"尾崎豊", "Ozaki Yutaka"},
    {"中島みゆき", "Nakajima Miyuki"},
    {"松任谷由実", "Matsutoya Yumi"},
    {"荒井由実", "Arai Yumi"},
    {"美空ひばり", "Misora Hibari"},
    {"山下達郎", "Yamashita Tatsuro"},
    {"竹内まりや", "Takeuchi Mariya"},
    {"安室奈美恵", "Amuro Namie"},
    {"椎名林檎", "Shiina Ringo"},
    {"久保田利伸", "Kubota Toshinobu"},
    {"福山雅治", "Fukuyama Masaharu"},
    {"槇原敬之", "Makihara Noriyuki"},
    {"槙原敬之", "Makihara Noriyuki"},
    {"平井堅", "Hirai Ken"},
    {"井上陽水", "Inoue Yosui"},
    {"吉田拓郎", "Yoshida Takuro"},
    {"松田聖子", "Matsuda Seiko"},
    {"中森明菜", "Nakamori Akina"},
    {"倉木麻衣", "Kuraki Mai"},
    {"小田和正", "Oda Kazumasa"},
    {"玉置浩二", "Tamaki Koji"},
    {"米津玄師", "Yonezu Kenshi"},
    {"星野源", "Hoshino Gen"},
    {"徳永英明", "Tokunaga Hideaki"},
    {"長渕剛", "Nagabuchi Tsuyoshi"},
    {"矢沢永吉", "Yazawa Eikichi"},
    {"絢香", "Ayaka"},
    {"松浦亜弥", "Matsuura Aya"},
    {"大塚愛", "Otsuka Ai"},
    {"西野カナ", "Nishino Kana"},
    {"山口百恵", "Yamaguchi Momoe"},
    {"工藤静香", "Kudo Shizuka"},
    {"桑田佳祐", "Kuwata Keisuke"},
    {"中島美嘉", "Nakashima Mika"},
    {"加藤ミリヤ", "Kato Miliyah"},
    {"森山直太朗", "Moriyama Naotaro"},
    {"森山良子", "Moriyama Ryoko"},
    {"坂井泉水", "Sakai Izumi"},
    {"藤井風", "Fujii Kaze"},
    {"あいみょん", "Aimyon"},
    {"石川さゆり", "Ishikawa Sayuri"},
    {"北島三郎", "Kitajima Saburo"},
    {"五木ひろし", "Itsuki Hiroshi"},
    {"小林幸子", "Kobayashi Sachiko"},
    {"坂本九", "Sakamoto Kyu"},
    {"都はるみ", "Miyako Harumi"},
    {"八代亜紀", "Yashiro Aki"},
    {"細川たかし", "Hosokawa Takashi"},
    {"森進一", "Mori Shin'ichi"},
    {"谷村新司", "Tanimura Shinji"},
    {"さだまさし", "Sada Masashi"},
    {"加山雄三", "Kayama Yuzo"},
    {"南こうせつ", "Minami Kosetsu"},
    {"郷ひろみ", "Go Hiromi"},
    {"西城秀樹", "Saijo Hideki"},
    {"野口五郎", "Noguchi Goro"},
    {"沢田研二", "Sawada Kenji"},
    {"近藤真彦", "Kondo Masahiko"},
    {"田原俊彦", "Tahara Toshihiko"},
    {"小泉今日子", "Koizumi Kyoko"},
    {"中山美穂", "Nakayama Miho"},
    {"南野陽子", "Minamino Yoko"},
    {"酒井法子", "Sakai Noriko"},
    {"岡田有希子", "Okada Yukiko"},
    {"薬師丸ひろ子", "Yakushimaru Hiroko"},
    {"原田知世", "Harada Tomoyo"},
    {"今井美樹", "Imai Miki"},
    {"渡辺美里", "Watanabe Misato"},
    {"岡村孝子", "Okamura Takako"},
    {"華原朋美", "Kahara Tomomi"},
    {"鈴木雅之", "Suzuki Masayuki"},
    {"相川七瀬", "Aikawa Nanase"},
    {"矢井田瞳", "Yaida Hitomi"},
    {"鬼束ちひろ", "Onitsuka Chihiro"},
    {"一青窈", "Hitoto Yo"},
    {"平原綾香", "Hirahara Ayaka"},
    {"柴咲コウ", "Shibasaki Ko"},
    {"倖田來未", "Koda Kumi"},
    {"木村カエラ", "Kimura Kaela"},
    {"きゃりーぱみゅぱみゅ", "Kyary Pamyu Pamyu"},
    {"秦基博", "Hata Motohiro"},
    {"宮本浩次", "Miyamoto Hiroji"},
    {"森高千里", "Moritaka Chisato"},
    {"大貫妙子", "Onuki Taeko"},
    {"矢野顕子", "Yano Akiko"},
    {"細野晴臣", "Hosono Haruomi"},
    {"高橋幸宏", "Takahashi Yukihiro"},
    {"大瀧詠一", "Otaki Eiichi"},
    {"大滝詠一", "Otaki Eiichi"},
    {"佐野元春", "Sano Motoharu"},
    {"浜田省吾", "Hamada Shogo"},
    {"松山千春", "Matsuyama Chiharu"},
    {"布袋寅泰", "Hotei Tomoyasu"},
    {"氷室京介", "Himuro Kyosuke"},
    {"吉川晃司", "Kikkawa Koji"},
    {"稲葉浩志", "Inaba Koshi"},
    {"松本孝弘", "Matsumoto Takahiro"},
    {"小室哲哉", "Komuro Tetsuya"},
    {"藤井フミヤ", "Fujii Fumiya"},
    {"大江千里", "Oe Senri"},
    {"岡本真夜", "Okamoto Mayo"},
    {"スガシカオ", "Suga Shikao"},
    {"宮沢和史", "Miyazawa Kazufumi"},
    {"夏川りみ", "Natsukawa Rimi"},
    {"元ちとせ", "Hajime Chitose"},
    {"斉藤和義", "Saito Kazuyoshi"},
    {"奥田民生", "Okuda Tamio"},
    {"原由子", "Hara Yuko"},
    {"高橋真梨子", "Takahashi Mariko"},
    {"テレサ・テン", "Teresa Teng"},
    {"ちあきなおみ", "Chiaki Naomi"},
    {"由紀さおり", "Yuki Saori"},
    {"越路吹雪", "Koshiji Fubuki"},
    {"島倉千代子", "Shimakura Chiyoko"},
    {"三波春夫", "Minami Haruo"},
    {"水前寺清子", "Suizenji Kiyoko"},
    {"舟木一夫", "Funaki Kazuo"},
    {"橋幸夫", "Hashi Yukio"},
    {"吉幾三", "Yoshi Ikuzo"},
    {"坂本冬美", "Sakamoto Fuyumi"},
    {"天童よしみ", "Tendo Yoshimi"},
    {"氷川きよし", "Hikawa Kiyoshi"},
    {"前川清", "Maekawa Kiyoshi"},
    {"清水翔太", "Shimizu Shota"},
    {"三浦大知", "Miura Daichi"},
    {"持田香織", "Mochida Kaori"},
    {"安藤裕子", "Ando Yuko"},
    {"坂本真綾", "Sakamoto Maaya"},
    {"水樹奈々", "Mizuki Nana"},
    {"菅田将暉", "Suda Masaki"},
    {"初音ミク", "Hatsune Miku"},
    {"久石譲", "Hisaishi Joe"},
    {"菅野よう子", "Kanno Yoko"},
    {"喜多郎", "Kitaro"},
    {"葉加瀬太郎", "Hakase Taro"},
    {"冨田勲", "Tomita Isao"},
    {"村下孝蔵", "Murashita Kozo"},
    {"来生たかお", "Kisugi Takao"},
    {"杏里", "Anri"},
    {"大橋純子", "Ohashi Junko"},
    {"稲垣潤一", "Inagaki Jun'ichi"},
    {"松原みき", "Matsubara Miki"},
    {"吉田美奈子", "Yoshida Minako"},
    {"角松敏生", "Kadomatsu Toshiki"},
    // Bands and groups.
    {"いきものがかり", "Ikimonogakari"},
    {"ゆず", "Yuzu"},
    {"東京事変", "Tokyo Jihen"},
    {"ゆらゆら帝国", "Yura Yura Teikoku"},
    {"スピッツ", "Spitz"},
    {"サザンオールスターズ", "Southern All Stars"},
    {"ドリームズ・カム・トゥルー", "Dreams Come True"},
    {"ポルノグラフィティ", "Porno Graffitti"},
    {"ラルク・アン・シエル", "L'Arc-en-Ciel"},
    {"ザ・ブルーハーツ", "The Blue Hearts"},
    {"ザ・イエロー・モンキー", "The Yellow Monkey"},
    {"イエロー・マジック・オーケストラ", "Yellow Magic Orchestra"},
    {"はっぴいえんど", "Happy End"},
    {"チューリップ", "Tulip"},
    {"オフコース", "Off Course"},
    {"安全地帯", "Anzen Chitai"},
    {"米米CLUB", "Kome Kome Club"},
    {"爆風スランプ", "Bakufu Slump"},
    {"プリンセス・プリンセス", "Princess Princess"},
    {"レベッカ", "Rebecca"},
    {"ユニコーン", "Unicorn"},
    {"ジュディ・アンド・マリー", "Judy and Mary"},
    {"シャ乱Q", "Sharan Q"},
    {"ザ・ピーナッツ", "The Peanuts"},
    {"キャンディーズ", "Candies"},
    {"ピンク・レディー", "Pink Lady"},
    {"モーニング娘。", "Morning Musume"},
    {"嵐", "Arashi"},
    {"関ジャニ∞", "Kanjani Eight"},
    {"乃木坂46", "Nogizaka46"},
    {"欅坂46", "Keyakizaka46"},
    {"日向坂46", "Hinatazaka46"},
    {"ももいろクローバーZ", "Momoiro Clover Z"},
    {"コブクロ", "Kobukuro"},
    {"ケツメイシ", "Ketsumeishi"},
    {"レミオロメン", "Remioromen"},
    {"アジアン・カンフー・ジェネレーション", "Asian Kung-Fu Generation"},
    {"サカナクション", "Sakanaction"},
    {"ゲスの極み乙女。", "Gesu no Kiwami Otome."},
    {"くるり", "Quruli"},
    {"電気グルーヴ", "Denki Groove"},
    {"東京スカパラダイスオーケストラ", "Tokyo Ska Paradise Orchestra"},
    {"氣志團", "Kishidan"},
    {"エレファントカシマシ", "Elephant Kashimashi"},
    {"ザ・ブーム", "The Boom"},
    {"Official髭男dism", "Official Hige Dandism"},
};

// What is compared: no spaces or middle dots, full-width ASCII as ASCII, lower case.
std::string MatchKey(std::string_view text) {
    auto code_points = CodePointsFromUtf8(text);
    if (!code_points) {
        return std::string(text);
    }
    std::u32string key;
    for (char32_t c : *code_points) {
        if (c == U' ' || c == U'\t' || c == U'\u3000' || c == U'・' || c == U'\uFF65') {
            continue;
        }
        if (c >= U'\uFF01' && c <= U'\uFF5E') {
            c = c - U'\uFF01' + U'!';
        }
        if (c >= U'A' && c <= U'Z') {
            c = c - U'A' + U'a';
        }
        key.push_back(c);
    }
    return Utf8FromCodePoints(key);
}

const std::unordered_map<std::string, std::string_view>& KnownArtistsByKey() {
    static const std::unordered_map<std::string, std::string_view> known = [] {
        std::unordered_map<std::string, std::string_view> map;
        for (const KnownArtist& artist : kKnownArtists) {
            map.emplace(MatchKey(artist.japanese), artist.romaji);
        }
        return map;
    }();
    return known;
}

}  // namespace

std::span<const KnownArtist> KnownArtists() {
    return kKnownArtists;
}

std::optional<std::string_view> KnownArtistRomaji(std::string_view artist) {
    const auto& known = KnownArtistsByKey();
    const auto found = known.find(MatchKey(artist));
    if (found == known.end()) {
        return std::nullopt;
    }
    return found->second;
}

}  // namespace musictidy
