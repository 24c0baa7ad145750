<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Add Pages</source>
        <translation>ページを追加</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>ページを追加しています ...</translation>
    </message>
    <message>
        <source>Importing image %1 ...</source>
        <translation>画像 %1 を読み込んでいます ...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while ...</source>
        <translation>%1 から画像を読み込んでいます &lt;br/&gt; しばらくお待ちください ...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>PDF %1 の読み込みエラー</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>TIFF %1 の読み込みエラー</translation>
    </message>
    <message>
        <source>Good job importing pages!</source>
        <translation>ページの読み込みが完了しました！</translation>
    </message>
    <message>
        <source>Now start creating Double Page Spread or Facing Pages by visiting Page Settings.</source>
        <translation>ページ設定から、見開きや向かい合わせのページを作成しましょう。</translation>
    </message>
    <message>
        <source>Now start creating Vellor Panel View. You can create Panels by right clicking in design window</source>
        <translation>Vellor パネルビューを作成しましょう。デザインウィンドウで右クリックするとパネルを作成できます</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>メタデータと設定</translation>
    </message>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>モードを変更すると画像の品質が低下する可能性があります。続行しますか？</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>パネル</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>メタデータ</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>コミックを読み込む</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>新しいページ</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>ページを削除</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>ダイアログ</translation>
    </message>
    <message>
        <source>about:blank</source>
        <translation>about:blank</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>English</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>ビルド(&amp;B)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>デザイン</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>本を閉じる</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>開く ...</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>ユーザーガイド</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>フィードバックを送信</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>ツールバー</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>コンソール</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>WizardPage</source>
        <translation>ウィザードページ</translation>
    </message>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>メタデータと表紙画像</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>タイトル *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>著者 *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>出版社</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>表紙画像 *</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>新しい本の保存先を指定してください</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>保存先 *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>詳細設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>HTML 目次</translation>
    </message>
    <message>
        <source>Vellor Panels</source>
        <translation>Vellor パネル</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>枠線の幅</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>枠線の色</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>仮想パネル</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>仮想パネルの移動</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>横</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>The folder specified is not empty!</source>
        <translation>指定したフォルダーは空ではありません！</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>新しい本を作成</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>メタデータと設定</translation>
    </message>
    <message>
        <source>Unknown error while setting folder path : %1</source>
        <translation>フォルダーのパスの設定中に不明なエラーが発生しました: %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>%1 へのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>Unsupported characters in path. Book may not get generated</source>
        <translation>パスにサポートされていない文字が含まれています。本を生成できない可能性があります</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 が存在する必要があります</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>無効な色です！</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>表紙画像を指定してください</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>著者は必須です！</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>タイトルは必須です！</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>表紙画像を選択</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>HTML 目次を選択</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>コミックの保存先フォルダーを選択</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>警告: 枠線のスタイルは %1 で作成したページでのみ有効です</translation>
    </message>
    <message>
        <source>Cover Image is mandatory. You can change the cover image later if you prefer.</source>
        <translation>表紙画像は必須です。表紙画像はあとから変更することもできます。</translation>
    </message>
</context>
<context>
    <name>NewBookWizard</name>
    <message>
        <source>Go Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>続ける</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>ページの追加を開始</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel ?</source>
        <translation>キャンセルしてもよろしいですか？</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>WizardPage</source>
        <translation>ウィザードページ</translation>
    </message>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>本の言語は何ですか？</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>本の言語を選択してください</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>ポルトガル語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>ロシア語</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>アフリカーンス語</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>アルザス語</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>ノルウェー語 (ブークモール)</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>ブルトン語</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>コーンウォール語</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>コルシカ語</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>デンマーク語</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>オランダ語</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>フィンランド語</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>フリジア語</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>北フリジア語</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>東フリジア語</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>アイルランド語</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>ルクセンブルク語</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>マン島語</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>ノルウェー語</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>ノルウェー語 (ニーノシュク)</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>プロヴァンス語</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>ロマンシュ語</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>スコットランド語</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>スコットランド・ゲール語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>スウェーデン語</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>アイスランド語</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>ウェールズ語</translation>
    </message>
    <message>
        <source>Would you like to create Vellor Panel View ?</source>
        <translation>Vellor パネルビューを作成しますか？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(推奨) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>What is the orientation of your book ?</source>
        <translation>本の向きはどちらですか？</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>縦向き</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向き</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>ロック解除</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book ?</source>
        <translation>本のページをめくる方向はどちらですか？</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>左から右</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>右から左</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution) ?</source>
        <translation>本のキャンバスサイズ（元の解像度）はいくつですか？</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>幅:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>高さ:</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>新しい本を作成</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>パネルの選択</translation>
    </message>
    <message>
        <source>Panelora will use language of your book to recommend various book settings</source>
        <translation>Panelora は本の言語をもとに、さまざまな本の設定をおすすめします</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the page turn used for language of your book</source>
        <translation>ページをめくる方向は、本の言語に合わせて「左から右」または「右から左」を選択してください</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 800 px, height: 1280 px. &lt;br/&gt;The maximum value permitted for either setting is 1280 px. If the image dimensions are wider or taller than 1280 px, please enter scaled down values in correct aspect ratio of your images. Vellor will maintain aspect ratio for your book based on values you enter.</source>
        <translation>元の解像度のサイズは、画像の実際の大きさを表します。初期値は幅 800 px、高さ 1280 px です。&lt;br/&gt;どちらの値も最大 1280 px まで指定できます。画像の幅または高さが 1280 px を超える場合は、画像の縦横比を保ったまま縮小した値を入力してください。Vellor は入力された値にもとづいて本の縦横比を保ちます。</translation>
    </message>
</context>
<context>
    <name>SideBarWidget</name>
    <message>
        <source>Form</source>
        <translation>フォーム</translation>
    </message>
</context>
</TS>
