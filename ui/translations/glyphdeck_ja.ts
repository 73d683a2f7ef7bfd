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
    <name>FindBar</name>
    <message>
        <source>&amp;Find:</source>
        <translation>検索(&amp;F):</translation>
    </message>
    <message>
        <source>Find in file and family names</source>
        <translation>ファイル名とファミリー名で検索</translation>
    </message>
    <message>
        <source>end the find</source>
        <translation>検索を終了</translation>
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
    <name>glyphdeck::TApplication</name>
    <message>
        <source>An unknown error occurred.</source>
        <translation>不明なエラーが発生しました。</translation>
    </message>
</context>
<context>
    <name>glyphdeck::TFontListModel</name>
    <message>
        <source>Languages:</source>
        <translation>言語:</translation>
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
    <name>glyphdeck::TScanFileForm</name>
    <message numerus="yes">
        <source>%n file(s) are found.</source>
        <translation>
            <numerusform>%n 個のファイルが見つかりました。</numerusform>
        </translation>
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
</TS>
