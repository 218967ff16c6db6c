// How often the suggestions match the romanisations people already use: well-known
// Japanese artists (family name first, as the list's artist tags have them), singers
// outside the program's own list, song titles and titles with English loanwords,
// with the romaji and English their artists, labels and charts publish.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "suggest/english_name_suggester.h"
#include "suggest/known_artist_names.h"
#include "support/test_places.h"

namespace musictidy {
namespace {

// One scored case: the source text, whether it is suggested as an artist or a title, and the
// romanisation the suggestion must equal after both pass through Comparable.
struct KnownName {
    const char* japanese;
    // Passed to the suggester, so the same text can be scored under a different kind in another
    // table.
    NameKind kind;
    // Expected spelling; any long-vowel convention and any case match, because Comparable
    // normalises both sides.
    const char* romaji;
};

// Short aliases keep each table row on one line.
constexpr NameKind kArtist = NameKind::kArtist;
constexpr NameKind kTitle = NameKind::kTitle;

// The first table is scored twice: once through the full suggester and once through Romanise
// alone. Its two floors therefore measure what the dictionaries add on top of plain readings.
const KnownName kKnownNames[] = {
    {"宇多田ヒカル", kArtist, "Utada Hikaru"},
    {"浜崎あゆみ", kArtist, "Hamasaki Ayumi"},
    {"坂本龍一", kArtist, "Sakamoto Ryuichi"},
    {"尾崎豊", kArtist, "Ozaki Yutaka"},
    {"中島みゆき", kArtist, "Nakajima Miyuki"},
    {"松任谷由実", kArtist, "Matsutoya Yumi"},
    {"美空ひばり", kArtist, "Misora Hibari"},
    {"山下達郎", kArtist, "Yamashita Tatsuro"},
    {"安室奈美恵", kArtist, "Amuro Namie"},
    {"椎名林檎", kArtist, "Shiina Ringo"},
    {"久保田利伸", kArtist, "Kubota Toshinobu"},
    {"福山雅治", kArtist, "Fukuyama Masaharu"},
    {"槇原敬之", kArtist, "Makihara Noriyuki"},
    {"平井堅", kArtist, "Hirai Ken"},
    {"井上陽水", kArtist, "Inoue Yosui"},
    {"吉田拓郎", kArtist, "Yoshida Takuro"},
    {"松田聖子", kArtist, "Matsuda Seiko"},
    {"中森明菜", kArtist, "Nakamori Akina"},
    {"倉木麻衣", kArtist, "Kuraki Mai"},
    {"小田和正", kArtist, "Oda Kazumasa"},
    {"玉置浩二", kArtist, "Tamaki Koji"},
    {"米津玄師", kArtist, "Yonezu Kenshi"},
    {"星野源", kArtist, "Hoshino Gen"},
    {"徳永英明", kArtist, "Tokunaga Hideaki"},
    {"長渕剛", kArtist, "Nagabuchi Tsuyoshi"},
    {"矢沢永吉", kArtist, "Yazawa Eikichi"},
    {"絢香", kArtist, "Ayaka"},
    {"松浦亜弥", kArtist, "Matsuura Aya"},
    {"大塚愛", kArtist, "Otsuka Ai"},
    {"西野カナ", kArtist, "Nishino Kana"},
    {"山口百恵", kArtist, "Yamaguchi Momoe"},
    {"工藤静香", kArtist, "Kudo Shizuka"},
    {"桑田佳祐", kArtist, "Kuwata Keisuke"},
    {"中島美嘉", kArtist, "Nakashima Mika"},
    {"加藤ミリヤ", kArtist, "Kato Miliyah"},
    {"竹内まりや", kArtist, "Takeuchi Mariya"},
    {"森山直太朗", kArtist, "Moriyama Naotaro"},
    {"坂井泉水", kArtist, "Sakai Izumi"},
    {"藤井風", kArtist, "Fujii Kaze"},
    {"いきものがかり", kArtist, "Ikimonogakari"},
    {"あいみょん", kArtist, "Aimyon"},
    {"ゆず", kArtist, "Yuzu"},
    {"東京事変", kArtist, "Tokyo Jihen"},
    {"ゆらゆら帝国", kArtist, "Yura Yura Teikoku"},
    {"夜に駆ける", kTitle, "Yoru ni Kakeru"},
    {"世界に一つだけの花", kTitle, "Sekai ni Hitotsu dake no Hana"},
    {"上を向いて歩こう", kTitle, "Ue o Muite Aruko"},
    {"川の流れのように", kTitle, "Kawa no Nagare no Yo ni"},
    {"残酷な天使のテーゼ", kTitle, "Zankoku na Tenshi no Teze"},
    {"千の風になって", kTitle, "Sen no Kaze ni Natte"},
    {"贈る言葉", kTitle, "Okuru Kotoba"},
    {"少年時代", kTitle, "Shonen Jidai"},
    {"瞳を閉じて", kTitle, "Hitomi o Tojite"},
    {"桜坂", kTitle, "Sakurazaka"},
    {"春よ、来い", kTitle, "Haru yo, Koi"},
    {"北の宿から", kTitle, "Kita no Yado kara"},
    {"時の流れに身をまかせ", kTitle, "Toki no Nagare ni Mi o Makase"},
    {"襟裳岬", kTitle, "Erimo Misaki"},
    {"明日があるさ", kTitle, "Ashita ga Aru sa"},
    {"紅蓮華", kTitle, "Gurenge"},
    {"女々しくて", kTitle, "Memeshikute"},
    {"天体観測", kTitle, "Tentai Kansoku"},
    {"ひまわりの約束", kTitle, "Himawari no Yakusoku"},
    {"小さな恋のうた", kTitle, "Chiisana Koi no Uta"},
    {"愛をこめて花束を", kTitle, "Ai o Komete Hanataba o"},
    {"負けないで", kTitle, "Makenaide"},
    {"揺れる想い", kTitle, "Yureru Omoi"},
    {"飾りじゃないのよ涙は", kTitle, "Kazari ja Nai no yo Namida wa"},
    {"待つわ", kTitle, "Matsu wa"},
    {"東京砂漠", kTitle, "Tokyo Sabaku"},
    {"青い珊瑚礁", kTitle, "Aoi Sangosho"},
    {"島唄", kTitle, "Shima Uta"},
    {"硝子の少年", kTitle, "Garasu no Shonen"},
    {"愛は勝つ", kTitle, "Ai wa Katsu"},
    {"星に願いを", kTitle, "Hoshi ni Negai o"},
    {"想い出がいっぱい", kTitle, "Omoide ga Ippai"},
    {"未来予想図", kTitle, "Mirai Yosozu"},
    {"空も飛べるはず", kTitle, "Sora mo Toberu Hazu"},
    {"夢をあきらめないで", kTitle, "Yume o Akiramenaide"},
    {"君が好きだと叫びたい", kTitle, "Kimi ga Suki da to Sakebitai"},
    {"愛してる", kTitle, "Aishiteru"},
    {"乾杯", kTitle, "Kanpai"},
    {"初恋", kTitle, "Hatsukoi"},
    {"雪の華", kTitle, "Yuki no Hana"},
    {"粉雪", kTitle, "Konayuki"},
    {"怪物", kTitle, "Kaibutsu"},
    {"白日", kTitle, "Hakujitsu"},
    {"木蘭の涙", kTitle, "Mokuren no Namida"},
    {"さよならの向う側", kTitle, "Sayonara no Mukogawa"},
    {"ありがとう", kTitle, "Arigato"},
    {"天城越え", kTitle, "Amagi Goe"},
    {"津軽海峡・冬景色", kTitle, "Tsugaru Kaikyo Fuyugeshiki"},
    {"夏祭り", kTitle, "Natsumatsuri"},
    {"帰ってこいよ", kTitle, "Kaette Koi yo"},
    {"涙そうそう", kTitle, "Nada Soso"},
    {"さくら", kTitle, "Sakura"},
    {"栄光の架橋", kTitle, "Eiko no Kakehashi"},
    {"また君に恋してる", kTitle, "Mata Kimi ni Koishiteru"},
    {"学園天国", kTitle, "Gakuen Tengoku"},
};

// Singers outside the program's own list of artists, from enka to anime songs, as a
// collection of twenty years holds them: their names come from ENAMDICT and MeCab.
const KnownName kOutsideArtists[] = {
    {"植村花菜", kArtist, "Uemura Kana"},
    {"七尾旅人", kArtist, "Nanao Tabito"},
    {"宮野真守", kArtist, "Miyano Mamoru"},
    {"三上寛", kArtist, "Mikami Kan"},
    {"向井秀徳", kArtist, "Mukai Shutoku"},
    {"中村中", kArtist, "Nakamura Ataru"},
    {"奥田民生", kArtist, "Okuda Tamio"},
    {"斉藤和義", kArtist, "Saito Kazuyoshi"},
    {"山崎まさよし", kArtist, "Yamazaki Masayoshi"},
    {"秦基博", kArtist, "Hata Motohiro"},
    {"高橋優", kArtist, "Takahashi Yu"},
    {"清水翔太", kArtist, "Shimizu Shota"},
    {"竹原ピストル", kArtist, "Takehara Pistol"},
    {"岡村靖幸", kArtist, "Okamura Yasuyuki"},
    {"小沢健二", kArtist, "Ozawa Kenji"},
    {"小山田圭吾", kArtist, "Oyamada Keigo"},
    {"細野晴臣", kArtist, "Hosono Haruomi"},
    {"高橋幸宏", kArtist, "Takahashi Yukihiro"},
    {"大貫妙子", kArtist, "Onuki Taeko"},
    {"矢野顕子", kArtist, "Yano Akiko"},
    {"吉田美奈子", kArtist, "Yoshida Minako"},
    {"佐野元春", kArtist, "Sano Motoharu"},
    {"浜田省吾", kArtist, "Hamada Shogo"},
    {"松山千春", kArtist, "Matsuyama Chiharu"},
    {"谷村新司", kArtist, "Tanimura Shinji"},
    {"五輪真弓", kArtist, "Itsuwa Mayumi"},
    {"一青窈", kArtist, "Hitoto Yo"},
    {"平原綾香", kArtist, "Hirahara Ayaka"},
    {"柴咲コウ", kArtist, "Shibasaki Ko"},
    {"上原ひろみ", kArtist, "Uehara Hiromi"},
    {"坂本冬美", kArtist, "Sakamoto Fuyumi"},
    {"石川さゆり", kArtist, "Ishikawa Sayuri"},
    {"北島三郎", kArtist, "Kitajima Saburo"},
    {"五木ひろし", kArtist, "Itsuki Hiroshi"},
    {"三山ひろし", kArtist, "Miyama Hiroshi"},
    {"八代亜紀", kArtist, "Yashiro Aki"},
    {"都はるみ", kArtist, "Miyako Harumi"},
    {"島倉千代子", kArtist, "Shimakura Chiyoko"},
    {"水前寺清子", kArtist, "Suizenji Kiyoko"},
    {"布施明", kArtist, "Fuse Akira"},
    {"西城秀樹", kArtist, "Saijo Hideki"},
    {"郷ひろみ", kArtist, "Go Hiromi"},
    {"野口五郎", kArtist, "Noguchi Goro"},
    {"沢田研二", kArtist, "Sawada Kenji"},
    {"岩崎宏美", kArtist, "Iwasaki Hiromi"},
    {"太田裕美", kArtist, "Ota Hiromi"},
    {"河合奈保子", kArtist, "Kawai Naoko"},
    {"小泉今日子", kArtist, "Koizumi Kyoko"},
    {"薬師丸ひろ子", kArtist, "Yakushimaru Hiroko"},
    {"原田知世", kArtist, "Harada Tomoyo"},
    {"斉藤由貴", kArtist, "Saito Yuki"},
    {"南野陽子", kArtist, "Minamino Yoko"},
    {"中山美穂", kArtist, "Nakayama Miho"},
    {"酒井法子", kArtist, "Sakai Noriko"},
    {"森高千里", kArtist, "Moritaka Chisato"},
    {"渡辺美里", kArtist, "Watanabe Misato"},
    {"久保田早紀", kArtist, "Kubota Saki"},
    {"尾崎亜美", kArtist, "Ozaki Ami"},
    {"杏里", kArtist, "Anri"},
    {"今井美樹", kArtist, "Imai Miki"},
    {"華原朋美", kArtist, "Kahara Tomomi"},
    {"鈴木雅之", kArtist, "Suzuki Masayuki"},
    {"中西保志", kArtist, "Nakanishi Yasushi"},
    {"小林明子", kArtist, "Kobayashi Akiko"},
    {"藤井フミヤ", kArtist, "Fujii Fumiya"},
    {"吉井和哉", kArtist, "Yoshii Kazuya"},
    {"宮本浩次", kArtist, "Miyamoto Hiroji"},
    {"草野正宗", kArtist, "Kusano Masamune"},
    {"桜井和寿", kArtist, "Sakurai Kazutoshi"},
    {"稲葉浩志", kArtist, "Inaba Koshi"},
    {"松本孝弘", kArtist, "Matsumoto Takahiro"},
    {"甲本ヒロト", kArtist, "Komoto Hiroto"},
    {"真島昌利", kArtist, "Mashima Masatoshi"},
    {"忌野清志郎", kArtist, "Imawano Kiyoshiro"},
    {"遠藤賢司", kArtist, "Endo Kenji"},
    {"友部正人", kArtist, "Tomobe Masato"},
    {"高田渡", kArtist, "Takada Wataru"},
    {"岡林信康", kArtist, "Okabayashi Nobuyasu"},
    {"山崎ハコ", kArtist, "Yamasaki Hako"},
    {"森田童子", kArtist, "Morita Doji"},
    {"浅川マキ", kArtist, "Asakawa Maki"},
    {"戸川純", kArtist, "Togawa Jun"},
    {"大森靖子", kArtist, "Omori Seiko"},
    {"林原めぐみ", kArtist, "Hayashibara Megumi"},
    {"坂本真綾", kArtist, "Sakamoto Maaya"},
    {"水樹奈々", kArtist, "Mizuki Nana"},
    {"花澤香菜", kArtist, "Hanazawa Kana"},
    {"中川翔子", kArtist, "Nakagawa Shoko"},
    {"上白石萌音", kArtist, "Kamishiraishi Mone"},
    {"藤原基央", kArtist, "Fujiwara Motoo"},
    {"谷山浩子", kArtist, "Taniyama Hiroko"},
    {"中村一義", kArtist, "Nakamura Kazuyoshi"},
    {"曽我部恵一", kArtist, "Sokabe Keiichi"},
    {"前野健太", kArtist, "Maeno Kenta"},
    {"青葉市子", kArtist, "Aoba Ichiko"},
    {"折坂悠太", kArtist, "Orisaka Yuta"},
    {"坂本九", kArtist, "Sakamoto Kyu"},
    {"美輪明宏", kArtist, "Miwa Akihiro"},
    {"加山雄三", kArtist, "Kayama Yuzo"},
    {"舟木一夫", kArtist, "Funaki Kazuo"},
    {"橋幸夫", kArtist, "Hashi Yukio"},
    {"西田佐知子", kArtist, "Nishida Sachiko"},
    {"由紀さおり", kArtist, "Yuki Saori"},
    {"研ナオコ", kArtist, "Ken Naoko"},
    {"和田アキ子", kArtist, "Wada Akiko"},
    {"松原みき", kArtist, "Matsubara Miki"},
    {"大橋純子", kArtist, "Ohashi Junko"},
    {"角松敏生", kArtist, "Kadomatsu Toshiki"},
    {"村下孝蔵", kArtist, "Murashita Kozo"},
    {"堀内孝雄", kArtist, "Horiuchi Takao"},
    {"小椋佳", kArtist, "Ogura Kei"},
    {"来生たかお", kArtist, "Kisugi Takao"},
    {"財津和夫", kArtist, "Zaitsu Kazuo"},
    {"伊勢正三", kArtist, "Ise Shozo"},
    {"南こうせつ", kArtist, "Minami Kosetsu"},
};

// Titles with English loanwords in katakana, under the English names their records
// carry.
const KnownName kLoanwordTitles[] = {
    {"ラブ・ストーリーは突然に", kTitle, "Love Story wa Totsuzen ni"},
    {"クリスマス・イブ", kTitle, "Christmas Eve"},
    {"ドライフラワー", kTitle, "Dry Flower"},
    {"ヘビーローテーション", kTitle, "Heavy Rotation"},
    {"シングルベッド", kTitle, "Single Bed"},
    {"赤いスイートピー", kTitle, "Akai Sweet Pea"},
    {"木綿のハンカチーフ", kTitle, "Momen no Handkerchief"},
    {"ロビンソン", kTitle, "Robinson"},
    {"チェリー", kTitle, "Cherry"},
    {"ルージュの伝言", kTitle, "Rouge no Dengon"},
    {"ダンシング・ヒーロー", kTitle, "Dancing Hero"},
    {"セーラー服と機関銃", kTitle, "Sailor Fuku to Kikanju"},
    {"スローモーション", kTitle, "Slow Motion"},
    {"ガラスの少年", kTitle, "Glass no Shonen"},
    {"ブルー・ライト・ヨコハマ", kTitle, "Blue Light Yokohama"},
    {"ハイスクールララバイ", kTitle, "High School Lullaby"},
    {"ギザギザハートの子守唄", kTitle, "Gizagiza Heart no Komoriuta"},
    {"ミッドナイト・シャッフル", kTitle, "Midnight Shuffle"},
    {"ラストダンスは私に", kTitle, "Last Dance wa Watashi ni"},
    {"ファイト！", kTitle, "Fight!"},
    {"シルエット・ロマンス", kTitle, "Silhouette Romance"},
    {"ワインレッドの心", kTitle, "Wine Red no Kokoro"},
    {"スイート・メモリーズ", kTitle, "Sweet Memories"},
    {"ガラスの林檎", kTitle, "Glass no Ringo"},
    {"ラブマシーン", kTitle, "Love Machine"},
    {"フライングゲット", kTitle, "Flying Get"},
    {"ポリリズム", kTitle, "Polyrhythm"},
    {"レーザービーム", kTitle, "Laser Beam"},
    {"サイレントマジョリティー", kTitle, "Silent Majority"},
    {"パプリカ", kTitle, "Paprika"},
    {"マリーゴールド", kTitle, "Marigold"},
    {"レモン", kTitle, "Lemon"},
    {"ハッピーエンド", kTitle, "Happy End"},
    {"ミックスナッツ", kTitle, "Mixed Nuts"},
    {"アイドル", kTitle, "Idol"},
    {"プラネタリウム", kTitle, "Planetarium"},
    {"スパークル", kTitle, "Sparkle"},
    {"オレンジ", kTitle, "Orange"},
    {"シャングリラ", kTitle, "Shangri-La"},
    {"真夜中のドア", kTitle, "Mayonaka no Door"},
    {"プラスティック・ラブ", kTitle, "Plastic Love"},
    {"テクノポリス", kTitle, "Technopolis"},
    {"ラブ・ソング", kTitle, "Love Song"},
    {"ボーイフレンド", kTitle, "Boyfriend"},
    {"ウェディング・ベル", kTitle, "Wedding Bell"},
    {"ロマンスの神様", kTitle, "Romance no Kamisama"},
    {"ルビーの指環", kTitle, "Ruby no Yubiwa"},
    {"ダイアモンド", kTitle, "Diamond"},
    {"ミュージック・アワー", kTitle, "Music Hour"},
    {"ハッピー・バースデー", kTitle, "Happy Birthday"},
};

// Titles and names with unusual readings, one class of fault each, with the names
// listeners know them by: numbers and counters, compounds read as one word (with
// rendaku), old and variant kanji, phrases in kana alone, small kana, common names,
// accents, proper names EDICT glosses.
const KnownName kUnusualReadings[] = {
    {"3月9日", kTitle, "Sangatsu Kokonoka"},
    {"十七歳の地図", kTitle, "Junanasai no Chizu"},
    {"1000年", kTitle, "Sennen"},
    {"二十歳の恋", kTitle, "Hatachi no Koi"},
    {"十六夜", kTitle, "Izayoi"},
    {"大きな古時計", kTitle, "Okina Furudokei"},
    {"天城越え", kTitle, "Amagi Goe"},
    {"夏祭り", kTitle, "Natsumatsuri"},
    {"島唄", kTitle, "Shima Uta"},
    {"粉雪", kTitle, "Konayuki"},
    {"津軽海峡・冬景色", kTitle, "Tsugaru Kaikyo Fuyugeshiki"},
    {"ほんとのきもち", kTitle, "Honto no Kimochi"},
    {"つけまつける", kTitle, "Tsukematsukeru"},
    {"じょいふる", kTitle, "Joifuru"},
    {"にんじゃりばんばん", kTitle, "Ninjaribanban"},
    {"ちいさなてのひら", kTitle, "Chiisana Tenohira"},
    {"あいのうた", kTitle, "Ai no Uta"},
    {"しゃぼんだま", kTitle, "Shabondama"},
    {"ゆうやけこやけ", kTitle, "Yuyake Koyake"},
    {"チョコレイト・ディスコ", kTitle, "Chocolate Disco"},
    {"ハルジオン", kTitle, "Harujion"},
    {"髙橋優", kArtist, "Takahashi Yu"},
    {"髙田みづえ", kArtist, "Takada Mizue"},
    {"渡邊", kArtist, "Watanabe"},
    {"齋藤和義", kArtist, "Saito Kazuyoshi"},
    {"澤穂希", kArtist, "Sawa Homare"},
    {"鈴木太郎", kArtist, "Suzuki Taro"},
    {"小林太郎", kArtist, "Kobayashi Taro"},
    {"佐藤太郎", kArtist, "Sato Taro"},
    {"颯", kArtist, "Hayate"},
    {"Björk", kArtist, "Bjork"},
    {"Jóga", kTitle, "Joga"},
};
// Foreign artists and places as Japanese releases and CD databases write them, in
// katakana, with the names English writes.
const KnownName kForeignNamesInKatakana[] = {
    {"マイケル・ジャクソン", kArtist, "Michael Jackson"},
    {"マドンナ", kArtist, "Madonna"},
    {"ホイットニー・ヒューストン", kArtist, "Whitney Houston"},
    {"セリーヌ・ディオン", kArtist, "Celine Dion"},
    {"エルトン・ジョン", kArtist, "Elton John"},
    {"ビリー・ジョエル", kArtist, "Billy Joel"},
    {"ポール・マッカートニー", kArtist, "Paul McCartney"},
    {"ジョン・レノン", kArtist, "John Lennon"},
    {"ボブ・ディラン", kArtist, "Bob Dylan"},
    {"エリック・クラプトン", kArtist, "Eric Clapton"},
    {"デヴィッド・ボウイ", kArtist, "David Bowie"},
    {"スティング", kArtist, "Sting"},
    {"マライア・キャリー", kArtist, "Mariah Carey"},
    {"ブリトニー・スピアーズ", kArtist, "Britney Spears"},
    {"テイラー・スウィフト", kArtist, "Taylor Swift"},
    {"アデル", kArtist, "Adele"},
    {"ビヨンセ", kArtist, "Beyonce"},
    {"ジャスティン・ビーバー", kArtist, "Justin Bieber"},
    {"レディー・ガガ", kArtist, "Lady Gaga"},
    {"エド・シーラン", kArtist, "Ed Sheeran"},
    {"ブルーノ・マーズ", kArtist, "Bruno Mars"},
    {"アヴリル・ラヴィーン", kArtist, "Avril Lavigne"},
    {"ノラ・ジョーンズ", kArtist, "Norah Jones"},
    {"カーペンターズ", kArtist, "Carpenters"},
    {"クイーン", kArtist, "Queen"},
    {"ボン・ジョヴィ", kArtist, "Bon Jovi"},
    {"エアロスミス", kArtist, "Aerosmith"},
    {"オアシス", kArtist, "Oasis"},
    {"コールドプレイ", kArtist, "Coldplay"},
    {"フランク・シナトラ", kArtist, "Frank Sinatra"},
    {"エルヴィス・プレスリー", kArtist, "Elvis Presley"},
    {"スティーヴィー・ワンダー", kArtist, "Stevie Wonder"},
    {"ダイアナ・ロス", kArtist, "Diana Ross"},
    {"シンディ・ローパー", kArtist, "Cyndi Lauper"},
    {"ケイティ・ペリー", kArtist, "Katy Perry"},
    {"アリアナ・グランデ", kArtist, "Ariana Grande"},
    {"ジャネット・ジャクソン", kArtist, "Janet Jackson"},
    {"プリンス", kArtist, "Prince"},
    {"ロッド・スチュワート", kArtist, "Rod Stewart"},
    {"ジョージ・マイケル", kArtist, "George Michael"},
    {"ジョージ・ハリスン", kArtist, "George Harrison"},
    {"リンゴ・スター", kArtist, "Ringo Starr"},
    {"ビョーク", kArtist, "Bjork"},
    {"カサブランカ", kTitle, "Casablanca"},
    {"ハリウッド", kTitle, "Hollywood"},
    {"シャングリラ", kTitle, "Shangri-La"},
    {"アトランティス", kTitle, "Atlantis"},
    {"サンタモニカ", kTitle, "Santa Monica"},
    {"モナリザ", kTitle, "Mona Lisa"},
    {"カリフォルニア", kTitle, "California"},
};
// What the table gets right now: less is a step back.
constexpr double kLeastPercentUnusual = 80.0;
// Of foreign names in katakana: ENAMDICT's spelling of each part, where it has one.
constexpr double kLeastPercentForeignNames = 50.0;

// The suggestions as the user gets them: all three tables, the outside artists, the
// loanwords; a little under what they get now, so that a step back shows.
constexpr double kLeastPercentRight = 92.0;
// Separate floors for the outside-artist and loanword groups, so a drop in one group fails even
// while the combined share still passes. With the 60 or more outside artists asserted below, 90%
// allows about one miss in ten.
constexpr double kLeastPercentOutsideArtists = 90.0;
// kLoanwordTitles holds 50 entries, so 94% needs 47 right: at most three misses.
constexpr double kLeastPercentLoanwords = 94.0;
// MeCab's readings alone, as a build without ENAMDICT and EDICT gets them, on the
// first table: 79% when the dictionaries came; less is a step back.
constexpr double kLeastPercentRightByReadings = 75.0;

// Lower case, with the long vowels of other conventions written short (Tōkyō,
// Toukyou and Tookyoo all read "tokyo"), so that only the choice of romaji counts.
std::string Comparable(const std::string& romaji) {
    // Builds a lower-case copy byte by byte. The unsigned char cast keeps bytes above 0x7F from
    // reaching tolower as negative values; in the default "C" locale those bytes pass through
    // unchanged.
    std::string text;
    for (const char c : romaji) {
        text.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    // Each pattern is replaced everywhere before the next is tried, so "Toukyou" and "Tookyoo"
    // both become "tokyo" and "Ryuuichi" becomes "ryuichi". Both the suggestion and the expected
    // romaji go through here, so shortenings inside ordinary English words, such as "hollywood" to
    // "hollywod", cancel out.
    for (const std::string long_vowel : {"ou", "oo", "uu", "\xC5\x8D", "\xC5\xAB"}) {
        // "uu" and the escaped sequence compared here become "u"; each other pattern becomes "o".
        const std::string short_vowel = long_vowel == "\xC5\xAB" || long_vowel == "uu" ? "u" : "o";
        // The search resumes at the replaced position, not after it, so a run such as "ooo"
        // collapses fully: "ooo" becomes "oo", then "o".
        for (auto at = text.find(long_vowel); at != std::string::npos;
             at = text.find(long_vowel, at)) {
            text.replace(at, long_vowel.size(), short_vowel);
        }
    }
    return text;
}

// True when every byte is below 0x80, so any multi-byte UTF-8 character fails it; an empty string
// passes.
bool IsAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Tallies for one table, or for several summed with +=. misses collects one printable line per
// entry that was not right.
struct Score {
    int right = 0;
    int count = 0;
    // Entries whose suggestion is marked as a guess, whether right or wrong.
    int marked = 0;          // suggestions marked as guesses
    // Wrong or missing suggestions that were not marked as guesses; a missing suggestion counts
    // here, because it is never a guess.
    int unmarked_wrong = 0;  // suggestions not marked as guesses, yet wrong
    std::string misses;

    // Share of the whole table that is right. A table of zero entries gives a division by zero
    // here, in double arithmetic.
    double Percent() const { return 100.0 * right / static_cast<double>(count); }
    double PercentMarked() const { return 100.0 * marked / static_cast<double>(count); }
    // The denominator is only the unmarked entries. Example: count 10, marked 2, unmarked_wrong 1
    // gives 100 * 1 / 8 = 12.5%.
    double PercentUnmarkedWrong() const {
        return 100.0 * unmarked_wrong / static_cast<double>(count - marked);
    }
    // Summing raw counts weights each table by its size in the overall percentages, rather than
    // averaging the tables' own percentages.
    Score& operator+=(const Score& other) {
        right += other.right;
        count += other.count;
        marked += other.marked;
        unmarked_wrong += other.unmarked_wrong;
        misses += other.misses;
        return *this;
    }
};

// How many of a table a way of suggesting gets right; whatever is not right must be
// no suggestion at all, or romaji: never Japanese.
template <typename Suggest>
Score ScoreTable(std::span<const KnownName> table, Suggest suggest) {
    Score score;
    // Every entry counts toward the denominator, including those that get no suggestion.
    score.count = static_cast<int>(table.size());
    for (const KnownName& name : table) {
        const std::optional<Suggestion> suggestion = suggest(name.japanese, name.kind);
        // Only a given suggestion's text is checked. A non-ASCII result is reported as a failure,
        // but scoring goes on, so the printed totals still appear.
        if (suggestion) {
            EXPECT_TRUE(IsAscii(suggestion->text)) << name.japanese << " -> " << suggestion->text;
        }
        // No suggestion at all is not a guess.
        const bool guess = suggestion && suggestion->mark.IsGuess();
        score.marked += guess ? 1 : 0;
        // Right only when a suggestion exists and matches after normalising both sides; anything
        // else becomes a miss.
        if (suggestion && Comparable(suggestion->text) == Comparable(name.romaji)) {
            ++score.right;
        } else {
            // Example: an entry with no suggestion adds 1 to unmarked_wrong and prints "(none)"; a
            // wrong suggestion marked as a guess adds nothing here and is tagged in its miss line.
            score.unmarked_wrong += guess ? 0 : 1;
            score.misses += std::string("  ") + name.japanese + ": " +
                            (suggestion ? suggestion->text : "(none)") + ", known as " +
                            name.romaji + (guess ? " (marked as a guess)" : "") + "\n";
        }
    }
    return score;
}

// Scores the full suggester on every table, prints each group's results and its misses, and
// enforces a floor on each group's share right.
TEST(SuggestionQuality, MostNamesComeOutAsTheirEstablishedRomajiAndLoanwordsInEnglish) {
    EnglishNameSuggester suggester(testing::TestPlaces());
    // Stops the test at once when the dictionaries are not found, since every floor below assumes
    // they are loaded.
    ASSERT_TRUE(suggester.HasDictionaries()) << "ENAMDICT and EDICT were not found";
    // Size guards keep the floors meaningful: they cannot be met by shrinking a table to a few
    // easy entries.
    ASSERT_GE(std::size(kKnownNames) + std::size(kOutsideArtists) + std::size(kLoanwordTitles),
              200u);
    ASSERT_GE(std::size(kOutsideArtists), 60u);
    ASSERT_GE(std::size(kLoanwordTitles), 40u);
    // Each outside artist must be unknown to KnownArtistRomaji, so that this group measures the
    // dictionaries and readings rather than the built-in list.
    for (const KnownName& name : kOutsideArtists) {
        ASSERT_FALSE(KnownArtistRomaji(name.japanese).has_value()) << name.japanese;
    }
    // Adapts the suggester to the callable shape ScoreTable expects.
    const auto suggest = [&](const char* text, NameKind kind) {
        return suggester.SuggestWithSource(text, kind);
    };
    const Score outside = ScoreTable(kOutsideArtists, suggest);
    const Score loanwords = ScoreTable(kLoanwordTitles, suggest);
    const Score known = ScoreTable(kKnownNames, suggest);
    // Overall combines the first table, the outside artists and the loanwords; the unusual-reading
    // and foreign-name tables are scored and checked separately.
    Score overall = known;
    overall += outside;
    overall += loanwords;
    // Readings only: Romanise's text is wrapped as a Suggestion with source kReading and a
    // default-built mark, so it fits ScoreTable without the dictionary steps.
    const Score by_readings =
        ScoreTable(kKnownNames, [&](const char* text, NameKind kind) -> std::optional<Suggestion> {
            auto romaji = suggester.Romanise(text, kind);
            return romaji ? std::optional<Suggestion>({*romaji, {SuggestionSource::kReading, {}}})
                          : std::nullopt;
        });
    // The figures are printed on every run, pass or fail, so a change shows in the output before a
    // floor is crossed.
    std::printf("overall: %d of %d right (%.1f%%)\n", overall.right, overall.count,
                overall.Percent());
    std::printf("well-known artists and titles: %d of %d right (%.1f%%)\n", known.right,
                known.count, known.Percent());
    std::printf("artists outside the program's list: %d of %d right (%.1f%%)\n", outside.right,
                outside.count, outside.Percent());
    std::printf("titles with loanwords: %d of %d right (%.1f%%)\n", loanwords.right,
                loanwords.count, loanwords.Percent());
    // The second share's denominator is count minus marked, matching PercentUnmarkedWrong.
    std::printf(
        "marked as guesses: %d of %d (%.1f%%); wrong though not marked: %d of %d (%.1f%%)\n",
        overall.marked, overall.count, overall.PercentMarked(), overall.unmarked_wrong,
        overall.count - overall.marked, overall.PercentUnmarkedWrong());
    // Misses from all three combined groups, one line each, in table order.
    std::printf("the others:\n%s", overall.misses.c_str());
    std::printf("MeCab's readings alone, first table: %d of %d right (%.1f%%)\n", by_readings.right,
                by_readings.count, by_readings.Percent());
    // Scored with the same suggester; its own misses are printed right after its totals.
    const Score unusual = ScoreTable(kUnusualReadings, suggest);
    std::printf(
        "unusual readings: %d of %d right (%.1f%%); marked as guesses: %d; wrong though "
        "not marked: %d of %d (%.1f%%)\n%s",
        unusual.right, unusual.count, unusual.Percent(), unusual.marked, unusual.unmarked_wrong,
        unusual.count - unusual.marked, unusual.PercentUnmarkedWrong(), unusual.misses.c_str());
    // Checked first, but EXPECT_GE goes on after a failure, so the checks that follow still run.
    EXPECT_GE(unusual.Percent(), kLeastPercentUnusual);
    // Foreign names in katakana have the lowest floor of all, kLeastPercentForeignNames.
    const Score foreign = ScoreTable(kForeignNamesInKatakana, suggest);
    std::printf("foreign names in katakana: %d of %d right (%.1f%%)\n%s", foreign.right,
                foreign.count, foreign.Percent(), foreign.misses.c_str());
    EXPECT_GE(foreign.Percent(), kLeastPercentForeignNames);
    // The misses: readings ENAMDICT has several of (花菜 Hana or Kana, 寛 Hiroshi or
    // Kan), words MeCab divides otherwise (Erimomisaki), English made of English
    // (Mixed Nuts).
    EXPECT_GE(overall.Percent(), kLeastPercentRight);
    // Group floors sit beside the overall one, so a weak group cannot hide behind a strong one.
    EXPECT_GE(outside.Percent(), kLeastPercentOutsideArtists);
    EXPECT_GE(loanwords.Percent(), kLeastPercentLoanwords);
    // Guards the reading path alone, separately from the dictionary results.
    EXPECT_GE(by_readings.Percent(), kLeastPercentRightByReadings);
}

}  // namespace
}  // namespace musictidy
