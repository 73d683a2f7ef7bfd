<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AddFilesDialog</name>
    <message>
        <source>Add Files</source>
        <translation>ファイルを追加</translation>
    </message>
    <message>
        <source>Font files (%1)</source>
        <translation>フォントファイル (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダを追加</translation>
    </message>
</context>
<context>
    <name>FactsWaitForm</name>
    <message>
        <source>Select by Language</source>
        <translation>言語で選択</translation>
    </message>
    <message>
        <source>Reading the languages of the font files...</source>
        <translation>フォントファイルの言語を読み込み中...</translation>
    </message>
    <message>
        <source>Font files read</source>
        <translation>読み込んだフォントファイル</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>FeatureName</name>
    <message>
        <source>Access All Alternates</source>
        <translation>すべての異体字</translation>
    </message>
    <message>
        <source>Alternative Fractions</source>
        <translation>代替分数</translation>
    </message>
    <message>
        <source>Petite Capitals From Capitals</source>
        <translation>大文字からプチキャピタル</translation>
    </message>
    <message>
        <source>Small Capitals From Capitals</source>
        <translation>大文字からスモールキャピタル</translation>
    </message>
    <message>
        <source>Contextual Alternates</source>
        <translation>前後関係に依存する字形</translation>
    </message>
    <message>
        <source>Case-Sensitive Forms</source>
        <translation>大文字用の字形</translation>
    </message>
    <message>
        <source>Glyph Composition / Decomposition</source>
        <translation>グリフの合成と分解</translation>
    </message>
    <message>
        <source>Contextual Ligatures</source>
        <translation>前後関係に依存する合字</translation>
    </message>
    <message>
        <source>Capital Spacing</source>
        <translation>大文字用の字間</translation>
    </message>
    <message>
        <source>Contextual Swash</source>
        <translation>前後関係に依存するスワッシュ</translation>
    </message>
    <message>
        <source>Discretionary Ligatures</source>
        <translation>任意の合字</translation>
    </message>
    <message>
        <source>Denominators</source>
        <translation>分母</translation>
    </message>
    <message>
        <source>Expert Forms</source>
        <translation>エキスパート字形</translation>
    </message>
    <message>
        <source>Fractions</source>
        <translation>分数</translation>
    </message>
    <message>
        <source>Full Widths</source>
        <translation>全角</translation>
    </message>
    <message>
        <source>Alternate Half Widths</source>
        <translation>半角メトリクス</translation>
    </message>
    <message>
        <source>Historical Forms</source>
        <translation>歴史的字形</translation>
    </message>
    <message>
        <source>Horizontal Kana Alternates</source>
        <translation>横組み用かな</translation>
    </message>
    <message>
        <source>Historical Ligatures</source>
        <translation>歴史的合字</translation>
    </message>
    <message>
        <source>Half Widths</source>
        <translation>半角</translation>
    </message>
    <message>
        <source>Italics</source>
        <translation>イタリック</translation>
    </message>
    <message>
        <source>JIS2004 Forms</source>
        <translation>JIS2004 字形</translation>
    </message>
    <message>
        <source>JIS78 Forms</source>
        <translation>JIS78 字形</translation>
    </message>
    <message>
        <source>JIS83 Forms</source>
        <translation>JIS83 字形</translation>
    </message>
    <message>
        <source>JIS90 Forms</source>
        <translation>JIS90 字形</translation>
    </message>
    <message>
        <source>Kerning</source>
        <translation>カーニング</translation>
    </message>
    <message>
        <source>Standard Ligatures</source>
        <translation>標準合字</translation>
    </message>
    <message>
        <source>Lining Figures</source>
        <translation>ライニング数字</translation>
    </message>
    <message>
        <source>Localized Forms</source>
        <translation>地域別字形</translation>
    </message>
    <message>
        <source>Mark Positioning</source>
        <translation>結合記号の配置</translation>
    </message>
    <message>
        <source>Mark to Mark Positioning</source>
        <translation>結合記号どうしの配置</translation>
    </message>
    <message>
        <source>Alternate Annotation Forms</source>
        <translation>注釈字形</translation>
    </message>
    <message>
        <source>NLC Kanji Forms</source>
        <translation>表外漢字字形</translation>
    </message>
    <message>
        <source>Numerators</source>
        <translation>分子</translation>
    </message>
    <message>
        <source>Oldstyle Figures</source>
        <translation>オールドスタイル数字</translation>
    </message>
    <message>
        <source>Ordinals</source>
        <translation>序数</translation>
    </message>
    <message>
        <source>Ornaments</source>
        <translation>装飾記号</translation>
    </message>
    <message>
        <source>Proportional Alternate Widths</source>
        <translation>プロポーショナルメトリクス</translation>
    </message>
    <message>
        <source>Petite Capitals</source>
        <translation>プチキャピタル</translation>
    </message>
    <message>
        <source>Proportional Kana</source>
        <translation>プロポーショナルかな</translation>
    </message>
    <message>
        <source>Proportional Figures</source>
        <translation>プロポーショナル数字</translation>
    </message>
    <message>
        <source>Proportional Widths</source>
        <translation>プロポーショナル幅</translation>
    </message>
    <message>
        <source>Quarter Widths</source>
        <translation>四分角</translation>
    </message>
    <message>
        <source>Required Ligatures</source>
        <translation>必須合字</translation>
    </message>
    <message>
        <source>Ruby Notation Forms</source>
        <translation>ルビ用字形</translation>
    </message>
    <message>
        <source>Stylistic Alternates</source>
        <translation>スタイル代替字形</translation>
    </message>
    <message>
        <source>Scientific Inferiors</source>
        <translation>科学用下付き文字</translation>
    </message>
    <message>
        <source>Small Capitals</source>
        <translation>スモールキャピタル</translation>
    </message>
    <message>
        <source>Simplified Forms</source>
        <translation>簡体字形</translation>
    </message>
    <message>
        <source>Subscript</source>
        <translation>下付き文字</translation>
    </message>
    <message>
        <source>Superscript</source>
        <translation>上付き文字</translation>
    </message>
    <message>
        <source>Swash</source>
        <translation>スワッシュ</translation>
    </message>
    <message>
        <source>Titling</source>
        <translation>タイトル用字形</translation>
    </message>
    <message>
        <source>Traditional Name Forms</source>
        <translation>人名用旧字形</translation>
    </message>
    <message>
        <source>Tabular Figures</source>
        <translation>等幅数字</translation>
    </message>
    <message>
        <source>Traditional Forms</source>
        <translation>旧字形</translation>
    </message>
    <message>
        <source>Third Widths</source>
        <translation>三分角</translation>
    </message>
    <message>
        <source>Unicase</source>
        <translation>ユニケース</translation>
    </message>
    <message>
        <source>Alternate Vertical Metrics</source>
        <translation>縦組み用メトリクス</translation>
    </message>
    <message>
        <source>Vertical Writing</source>
        <translation>縦書き</translation>
    </message>
    <message>
        <source>Alternate Vertical Half Metrics</source>
        <translation>縦組み用半角メトリクス</translation>
    </message>
    <message>
        <source>Vertical Kana Alternates</source>
        <translation>縦組み用かな</translation>
    </message>
    <message>
        <source>Vertical Kerning</source>
        <translation>縦組み用カーニング</translation>
    </message>
    <message>
        <source>Proportional Alternate Vertical Metrics</source>
        <translation>縦組み用プロポーショナルメトリクス</translation>
    </message>
    <message>
        <source>Vertical Alternates and Rotation</source>
        <translation>縦組み用字形と回転</translation>
    </message>
    <message>
        <source>Slashed Zero</source>
        <translation>スラッシュ付きゼロ</translation>
    </message>
    <message>
        <source>Stylistic Set %1</source>
        <translation>スタイルセット %1</translation>
    </message>
    <message>
        <source>Character Variant %1</source>
        <translation>文字バリアント %1</translation>
    </message>
</context>
<context>
    <name>FindBar</name>
    <message>
        <source>&amp;Find:</source>
        <translation>検索(&amp;F):</translation>
    </message>
    <message>
        <source>end the find</source>
        <translation>検索を終了</translation>
    </message>
    <message>
        <source>Find in file and family names, designers, manufacturers and licences</source>
        <translation>ファイル名、ファミリー名、デザイナー、製作者、ライセンスで検索</translation>
    </message>
</context>
<context>
    <name>FontPage</name>
    <message>
        <source>try to install selected font files</source>
        <translation>選択したフォントファイルをインストールしてみる</translation>
    </message>
    <message>
        <source>Ins</source>
        <translation>導入</translation>
    </message>
    <message>
        <source>uninstall selected font files</source>
        <translation>選択したフォントファイルをアンインストール</translation>
    </message>
    <message>
        <source>Uni</source>
        <translation>解除</translation>
    </message>
    <message>
        <source>sort by font file name</source>
        <translation>フォントファイル名で並べ替え</translation>
    </message>
    <message>
        <source>Srt</source>
        <translation>整列</translation>
    </message>
    <message>
        <source>sort by installed or not</source>
        <translation>インストール済みかどうかで並べ替え</translation>
    </message>
    <message>
        <source>sort by kind of postit</source>
        <translation>付箋の種類で並べ替え</translation>
    </message>
    <message>
        <source>delete selected font files from list</source>
        <translation>選択したフォントファイルを一覧から削除</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>trash selected font files</source>
        <translation>選択したフォントファイルをゴミ箱へ</translation>
    </message>
    <message>
        <source>Trs</source>
        <translation>ゴミ</translation>
    </message>
    <message>
        <source>Font files</source>
        <translation>フォントファイルの一覧</translation>
    </message>
</context>
<context>
    <name>GlyphPage</name>
    <message>
        <source>Glyphs</source>
        <translation>グリフ</translation>
    </message>
    <message>
        <source>Glyph</source>
        <translation>グリフの情報</translation>
    </message>
</context>
<context>
    <name>InfoForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>KanaPage</name>
    <message>
        <source>FontName</source>
        <translation>フォント名</translation>
    </message>
    <message>
        <source>FontSize</source>
        <translation>フォントサイズ</translation>
    </message>
    <message>
        <source>Hiragana</source>
        <translation>ひらがな</translation>
    </message>
    <message>
        <source>Add to the history</source>
        <translation>履歴に追加</translation>
    </message>
    <message>
        <source>Remove from the history</source>
        <translation>履歴から削除</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>F&amp;ONT</source>
        <translation>フォント(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;KANA</source>
        <translation>かな(&amp;K)</translation>
    </message>
    <message>
        <source>&amp;STEP</source>
        <translation>ステップ(&amp;S)</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>List</source>
        <translation>リスト</translation>
    </message>
    <message>
        <source>Misc</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>JunkClash</source>
        <translation>画面を描き直す</translation>
    </message>
    <message>
        <source>Info...</source>
        <translation>情報...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Uninstall All</source>
        <translation>すべてアンインストール</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて消去</translation>
    </message>
    <message>
        <source>Open As Is</source>
        <translation>そのまま開く</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>フォルダを開く</translation>
    </message>
    <message>
        <source>ShowHint</source>
        <translation>ヒントを表示</translation>
    </message>
    <message>
        <source>Try As Is</source>
        <translation>そのフォントで表示</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>検索...</translation>
    </message>
    <message>
        <source>Select by Language...</source>
        <translation>言語で選択...</translation>
    </message>
    <message>
        <source>Add Files...</source>
        <translation>ファイルを追加...</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>フォルダを追加...</translation>
    </message>
    <message>
        <source>&amp;GLYPH</source>
        <translation>グリフ(&amp;G)</translation>
    </message>
    <message>
        <source>Show Samples</source>
        <translation>見本を表示</translation>
    </message>
</context>
<context>
    <name>ScanFileForm</name>
    <message>
        <source>ScanFileForm</source>
        <translation>ファイルの検索</translation>
    </message>
    <message>
        <source>target extension(s)</source>
        <translation>対象の拡張子</translation>
    </message>
    <message>
        <source>scanning ...</source>
        <translation>検索中 ...</translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>中止</translation>
    </message>
</context>
<context>
    <name>SelectLanguageForm</name>
    <message>
        <source>Select by Language</source>
        <translation>言語で選択</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>絞り込み(&amp;F):</translation>
    </message>
    <message>
        <source>Filter the languages</source>
        <translation>言語を絞り込む</translation>
    </message>
    <message>
        <source>Languages</source>
        <translation>言語の一覧</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>コード</translation>
    </message>
    <message>
        <source>&amp;Add to the selection</source>
        <translation>選択に追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Select</source>
        <translation>選択(&amp;S)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>In the language</source>
        <translation>その言語で</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>絞り込みを消す</translation>
    </message>
</context>
<context>
    <name>StepPage</name>
    <message>
        <source>Prv</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Previous font</source>
        <translation>前のフォント</translation>
    </message>
    <message>
        <source>FontFileName</source>
        <translation>フォントファイル名</translation>
    </message>
    <message>
        <source>Already</source>
        <translation>既存</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Temporary</source>
        <translation>一時</translation>
    </message>
    <message>
        <source>Nxt</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Next font</source>
        <translation>次のフォント</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>見本の文章</translation>
    </message>
    <message>
        <source>Sample size</source>
        <translation>見本の大きさ</translation>
    </message>
    <message>
        <source>Character set</source>
        <translation>文字セット</translation>
    </message>
    <message>
        <source>–</source>
        <translation>–</translation>
    </message>
    <message>
        <source>no mark</source>
        <translation>マークなし</translation>
    </message>
    <message>
        <source>Waterfall</source>
        <translation>サイズ見本</translation>
    </message>
    <message>
        <source>Axes and features</source>
        <translation>軸と機能</translation>
    </message>
</context>
<context>
    <name>glyphdeck::CommandLine</name>
    <message>
        <source>Try out font files without installing them for good.</source>
        <translation>フォントファイルをずっとインストールすることなく試せます。</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>このヘルプを表示して終了します。</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>バージョンを表示して終了します。</translation>
    </message>
    <message>
        <source>Font files and folders to add to the list.</source>
        <translation>リストに加えるフォントファイルとフォルダー。</translation>
    </message>
    <message>
        <source>[FILE|FOLDER]...</source>
        <translation>[ファイル|フォルダー]...</translation>
    </message>
</context>
<context>
    <name>glyphdeck::Entry</name>
    <message>
        <source>Hi!</source>
        <translation>こんにちは！</translation>
    </message>
    <message>
        <source>already booted. bye bye...</source>
        <translation>すでに起動しています。さようなら...</translation>
    </message>
    <message>
        <source>The program cannot start.</source>
        <translation>プログラムを起動できません。</translation>
    </message>
</context>
<context>
    <name>glyphdeck::MarkColour</name>
    <message>
        <source>White</source>
        <translation>白</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>灰</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>赤</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>黄</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>緑</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>水色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>青</translation>
    </message>
    <message>
        <source>Magenda</source>
        <translation>マゼンタ</translation>
    </message>
</context>
<context>
    <name>glyphdeck::MessageBoxes</name>
    <message>
        <source>情報</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>はい(&amp;Y)</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>いいえ(&amp;N)</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
</context>
<context>
    <name>glyphdeck::OtherProgram</name>
    <message>
        <source>The desktop&apos;s programs cannot be looked up: %1</source>
        <translation>デスクトップのプログラムを調べられません: %1</translation>
    </message>
    <message>
        <source>The desktop cannot tell the type of the file.</source>
        <translation>デスクトップはファイルの種類を判別できません。</translation>
    </message>
    <message>
        <source>No other program is registered for %1 files.</source>
        <translation>%1 のファイルに登録されたほかのプログラムがありません。</translation>
    </message>
</context>
<context>
    <name>glyphdeck::StartRefusal</name>
    <message>
        <source>Cannot create the folder %1: %2</source>
        <translation>フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>Cannot use the folder %1: %2</source>
        <translation>フォルダー %1 を使用できません: %2</translation>
    </message>
    <message>
        <source>Refusing to use %1: %2 is not a folder.</source>
        <translation>%1 の使用を拒否しました: %2 はフォルダーではありません。</translation>
    </message>
    <message>
        <source>Refusing to use %1: %2 belongs to another user.</source>
        <translation>%1 の使用を拒否しました: %2 はほかのユーザーのものです。</translation>
    </message>
    <message>
        <source>Refusing to use %1: %2 can be written by other users.</source>
        <translation>%1 の使用を拒否しました: %2 はほかのユーザーが書き込めます。</translation>
    </message>
    <message>
        <source>Refusing to use %1: it is not a folder owned by you.</source>
        <translation>%1 の使用を拒否しました: あなたが所有するフォルダーではありません。</translation>
    </message>
    <message>
        <source>Refusing to use %1: other users can open it.</source>
        <translation>%1 の使用を拒否しました: ほかのユーザーが開けます。</translation>
    </message>
    <message>
        <source>Refusing to use the lock file %1: it is a symbolic link.</source>
        <translation>ロックファイル %1 の使用を拒否しました: シンボリックリンクです。</translation>
    </message>
    <message>
        <source>Cannot open the lock file %1: %2</source>
        <translation>ロックファイル %1 を開けません: %2</translation>
    </message>
    <message>
        <source>Refusing to use the lock file %1: it is not a regular file.</source>
        <translation>ロックファイル %1 の使用を拒否しました: 通常のファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot lock the lock file %1: %2</source>
        <translation>ロックファイル %1 をロックできません: %2</translation>
    </message>
    <message>
        <source>Refusing to use %1: a fontconfig file cannot name a folder whose name holds control characters or bytes that are not UTF-8.</source>
        <translation>%1 の使用を拒否しました: 名前に制御文字または UTF-8 でないバイトを含むフォルダーは fontconfig のファイルで指定できません。</translation>
    </message>
    <message>
        <source>Cannot write the font configuration %1: %2</source>
        <translation>フォント設定 %1 を書き込めません: %2</translation>
    </message>
</context>
<context>
    <name>glyphdeck::TApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>glyphdeck::TFontControls</name>
    <message>
        <source>The face has no axes and no features.</source>
        <translation>このフェイスには軸も機能もありません。</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>軸</translation>
    </message>
    <message>
        <source>Instance</source>
        <translation>インスタンス</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 to %2, default %3</source>
        <translation>%1 から %2、既定値 %3</translation>
    </message>
    <message>
        <source>Features</source>
        <translation>機能</translation>
    </message>
    <message>
        <source>The sample shows no face of this file.</source>
        <translation>見本にはこのファイルのフェイスが表示されていません。</translation>
    </message>
</context>
<context>
    <name>glyphdeck::TFontListModel</name>
    <message>
        <source>Languages:</source>
        <translation>言語:</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>Designer:</source>
        <translation>デザイナー:</translation>
    </message>
    <message>
        <source>Manufacturer:</source>
        <translation>製作者:</translation>
    </message>
    <message>
        <source>Vendor ID:</source>
        <translation>ベンダーID:</translation>
    </message>
    <message>
        <source>Licence:</source>
        <translation>ライセンス:</translation>
    </message>
    <message>
        <source>Licence URL:</source>
        <translation>ライセンスURL:</translation>
    </message>
    <message>
        <source>Copyright:</source>
        <translation>著作権:</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>形式:</translation>
    </message>
    <message>
        <source>Colour format:</source>
        <translation>カラー形式:</translation>
    </message>
    <message>
        <source>Glyphs:</source>
        <translation>グリフ数:</translation>
    </message>
    <message>
        <source>Axes:</source>
        <translation>可変軸:</translation>
    </message>
    <message>
        <source>Instances:</source>
        <translation>名前付きインスタンス:</translation>
    </message>
    <message>
        <source>Features:</source>
        <translation>OpenType機能:</translation>
    </message>
    <message>
        <source>installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>未インストール</translation>
    </message>
    <message>
        <source>no mark</source>
        <translation>マークなし</translation>
    </message>
    <message>
        <source>mark %1</source>
        <translation>マーク: %1</translation>
    </message>
</context>
<context>
    <name>glyphdeck::TFontPage</name>
    <message>
        <source>Marking		Click<byte value="xd"/>
Select		[SHIFT]+Click<byte value="xd"/>
Install		[CTRL]+Click<byte value="xd"/>
Uninstall	[SHIFT]+[CTRL]+Click</source>
        <translation>マーク		クリック<byte value="xd"/>
選択		[SHIFT]+クリック<byte value="xd"/>
インストール		[CTRL]+クリック<byte value="xd"/>
アンインストール	[SHIFT]+[CTRL]+クリック</translation>
    </message>
    <message>
        <source>Really?</source>
        <translation>本当に消去しますか？</translation>
    </message>
</context>
<context>
    <name>glyphdeck::TGlyphPage</name>
    <message>
        <source>No file: choose one on the FONT page.</source>
        <translation>ファイルがありません: FONT ページで選んでください。</translation>
    </message>
    <message>
        <source>%1: %2 glyphs, %3 characters</source>
        <translation>%1: %2 グリフ、%3 文字</translation>
    </message>
    <message>
        <source>glyph %1</source>
        <translation>グリフ %1</translation>
    </message>
    <message>
        <source>glyph %1 &quot;%2&quot;</source>
        <translation>グリフ %1「%2」</translation>
    </message>
    <message>
        <source>Outside every block %1</source>
        <translation>どのブロックにも属さない文字 %1</translation>
    </message>
    <message>
        <source>Glyphs without a character %1</source>
        <translation>文字に割り当てのないグリフ %1</translation>
    </message>
</context>
<context>
    <name>glyphdeck::TMainForm</name>
    <message>
        <source>These files could not be written:</source>
        <translation>次のファイルを書き込めませんでした:</translation>
    </message>
</context>
<context>
    <name>glyphdeck::TMarkPopup</name>
    <message>
        <source>Usage...</source>
        <translation>使い方...</translation>
    </message>
    <message>
        <source>Mark Clear</source>
        <translation>マークを消す</translation>
    </message>
</context>
<context>
    <name>glyphdeck::TSampleBar</name>
    <message>
        <source>Each file&apos;s name</source>
        <translation>各ファイルの名前</translation>
    </message>
    <message>
        <source>Sample text</source>
        <translation>見本の文章</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Sample size</source>
        <translation>見本の大きさ</translation>
    </message>
</context>
<context>
    <name>glyphdeck::TSampleEdit</name>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直す(&amp;R)</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>コピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
</context>
<context>
    <name>glyphdeck::TScanFileForm</name>
    <message numerus="yes">
        <source>%n file(s) are found.</source>
        <translation>
            <numerusform>%n 個のファイルが見つかりました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>glyphdeck::TScanSkips</name>
    <message>
        <source>TOO DEEP (over %1 levels)</source>
        <translation>深すぎます (%1 階層を超えています)</translation>
    </message>
    <message>
        <source>PSEUDO FILE SYSTEM</source>
        <translation>疑似ファイルシステム</translation>
    </message>
    <message>
        <source>ALREADY SCANNED</source>
        <translation>走査済み</translation>
    </message>
    <message>
        <source>UNREADABLE</source>
        <translation>読めません</translation>
    </message>
    <message>
        <source>PATH TOO LONG (over %1 bytes)</source>
        <translation>パスが長すぎます (%1 バイトを超えています)</translation>
    </message>
    <message>
        <source>STOPPED AFTER %1 ENTRIES IN</source>
        <translation>%1 項目で停止しました:</translation>
    </message>
    <message>
        <source>LINE BREAK IN NAME (a list file cannot hold it)</source>
        <translation>名前に改行があります (リストファイルに書けません)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>ほか %1 件</translation>
    </message>
</context>
<context>
    <name>glyphdeck::TStepPage</name>
    <message>
        <source>%1 mark</source>
        <translation>マーク: %1</translation>
    </message>
    <message>
        <source>No mark</source>
        <translation>マークなし</translation>
    </message>
</context>
<context>
    <name>glyphdeck::TWaterfall</name>
    <message>
        <source>%1 pt</source>
        <translation>%1 pt</translation>
    </message>
</context>
</TS>
