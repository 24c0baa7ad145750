<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Panelora</source>
        <translation>Panelora について</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>バージョン:</translation>
    </message>
    <message>
        <source>From revision:</source>
        <translation>リビジョン:</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>バージョン: </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>リビジョン: </translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>The book has been modified.</source>
        <translation>本が変更されています。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>変更を保存しますか？</translation>
    </message>
    <message>
        <source>The book could not be saved. Your changes are kept in the editor; check that the book folder %1 can be written and save again.</source>
        <translation>本を保存できませんでした。変更はエディターに残っています。本のフォルダー %1 に書き込めることを確認して、もう一度保存してください。</translation>
    </message>
    <message>
        <source>Export As TZ7</source>
        <translation>TZ7 としてエクスポート</translation>
    </message>
    <message>
        <source>Ebooks (*.zeno)</source>
        <translation>電子書籍 (*.zeno)</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>検証</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>本を検証しています ...</translation>
    </message>
    <message>
        <source>The book could not be saved, so it was not built.</source>
        <translation>本を保存できなかったため、ビルドしませんでした。</translation>
    </message>
    <message>
        <source>Please Wait.. Generating Book..</source>
        <translation>お待ちください... 本を生成しています...</translation>
    </message>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>表紙画像を拡大縮小またはコピーできませんでした！</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>本を開く</translation>
    </message>
    <message>
        <source>Opening %1 ...</source>
        <translation>%1 を開いています ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Unsupported characters in path. Book may not get generated</source>
        <translation>パスにサポートされていない文字があります。本が生成されない可能性があります</translation>
    </message>
    <message>
        <source>Unknown book type. Do you want to open this book as a COMIC?</source>
        <translation>不明な本の種類です。この本をコミックとして開きますか？</translation>
    </message>
    <message>
        <source>Could not open Book %1.</source>
        <translation>本 %1 を開けませんでした。</translation>
    </message>
    <message>
        <source>OPF Files (*.opf *.epub *.zeno)</source>
        <translation>OPF ファイル (*.opf *.epub *.zeno)</translation>
    </message>
    <message numerus="yes">
        <source>Validation found %n finding(s):</source>
        <translation>
            <numerusform>検証で %n 件の指摘が見つかりました:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The book %1 is open in another copy of PX2 (process %2 on %3). Close it there, then open it here.</source>
        <translation>本 %1 は別の PX2 (%3 のプロセス %2) で開かれています。そちらで閉じてから、ここで開いてください。</translation>
    </message>
    <message>
        <source>The book&apos;s package %1 was changed on disk since it was opened, by another program or another copy of PX2.</source>
        <translation>本のパッケージ %1 は、開いた後に別のプログラムまたは別の PX2 によってディスク上で変更されました。</translation>
    </message>
    <message>
        <source>Save anyway and write over it? What the other program saved there is lost.</source>
        <translation>それでも保存して上書きしますか？ 別のプログラムがそこに保存した内容は失われます。</translation>
    </message>
    <message>
        <source>The book %1 cannot be marked as open in PX2: %2 is not a mark of PX2 that this user can use (it is a link, a folder, a special file or another user&apos;s unreadable file). If no other copy of PX2 has the book open, remove it, then open the book.</source>
        <translation>本 %1 を PX2 で開いているものとして記録できません: %2 はこのユーザーが使える PX2 の記録ではありません (リンク、フォルダー、特殊ファイル、または他のユーザーの読み取れないファイルです)。ほかの PX2 でこの本を開いていなければ、それを削除してから本を開いてください。</translation>
    </message>
    <message>
        <source>These files of the book were changed on disk since it was opened, by another program or another copy of PX2:
%1</source>
        <translation>本の次のファイルは、開いた後に別のプログラムまたは別の PX2 によってディスク上で変更されました:
%1</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is a link that leads outside the book folder %2; remove the link and build again.</source>
        <translation>ブックはビルドされませんでした: ビルドしたブックの保存先 %1 は、ブックフォルダー %2 の外を指すリンクです。リンクを削除してもう一度ビルドしてください。</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, lies outside the book folder %2.</source>
        <translation>ブックはビルドされませんでした: ビルドしたブックの保存先 %1 は、ブックフォルダー %2 の外にあります。</translation>
    </message>
    <message>
        <source>These style sheets were changed on disk since the CSS editor read or saved them, by another program or another copy of PX2:
%1</source>
        <translation>次のスタイルシートは、CSS エディターが読み込んだか保存した後に、別のプログラムまたは別の PX2 によってディスク上で変更されました:
%1</translation>
    </message>
</context>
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
    <message>
        <source>Book Manager</source>
        <translation>ブックマネージャー</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>ページを追加</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>ページを削除</translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Backspace</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>本の設定</translation>
    </message>
    <message>
        <source>Book Setting</source>
        <translation>本の設定</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>ページの設定</translation>
    </message>
    <message>
        <source>Page Setting</source>
        <translation>ページの設定</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>本</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>リスト表示</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>アイコン表示</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>カスタムページを追加</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>空白ページを追加</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>MetaData</source>
        <translation>メタデータ</translation>
    </message>
    <message>
        <source>MetaData Settings</source>
        <translation>メタデータの設定</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>パネル検出の設定</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>見開き</translation>
    </message>
    <message>
        <source>Set DPS</source>
        <translation>見開きに設定</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>対向ページ</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>対向ページに設定</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>解除</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>すべて見開きに設定</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>すべて対向ページに設定</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>すべて解除</translation>
    </message>
    <message>
        <source>Adding Pages...</source>
        <translation>ページを追加しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Table of Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>表紙画像をコピーできませんでした！</translation>
    </message>
    <message>
        <source>Table of contents page could not be copied!</source>
        <translation>目次ページをコピーできませんでした！</translation>
    </message>
    <message>
        <source>Table of Contents is not created by %1. This will override any changes you make. Do you want to continue ?</source>
        <translation>目次は %1 で作成されていません。行った変更はすべて上書きされます。続行しますか？</translation>
    </message>
    <message>
        <source>These images could not be written into the book (is the disk full?), so their pages were not added:
%1</source>
        <translation>これらの画像を本に書き込めませんでした (ディスクがいっぱいですか？)。そのため、ページは追加されていません:
%1</translation>
    </message>
    <message>
        <source>The names of these images are too long for the file system of the book folder, so their pages were not added (rename the images, shorter, and add them again):
%1</source>
        <translation>これらの画像の名前はブックフォルダーのファイルシステムには長すぎるため、ページは追加されませんでした (画像の名前を短くして、もう一度追加してください):
%1</translation>
    </message>
</context>
<context>
    <name>BookMetadata</name>
    <message>
        <source>Comic Book</source>
        <translation>コミック</translation>
    </message>
    <message>
        <source>Childrens Book</source>
        <translation>児童書</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>本</translation>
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
    <name>BookPath</name>
    <message>
        <source>Refused to change %1: it lies outside the book folder %2, or a link leads there</source>
        <translation>%1 の変更を拒否しました: ブックのフォルダー %2 の外にあるか、リンクがその外を指しています</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>CSS Editor</source>
        <translation>CSS エディター</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>すべて保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>These style sheets could not be saved; your edits are still here:
%1</source>
        <translation>これらのスタイルシートを保存できませんでした。編集内容はここに残っています:
%1</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Frame</source>
        <translation>枠</translation>
    </message>
    <message>
        <source>DetectPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>パネルを自動検出</translation>
    </message>
    <message>
        <source>Auto Detect Panes</source>
        <translation>パネルを自動検出</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>NextPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>次のパネル</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>次のパネル</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>前のパネル</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>前のパネル</translation>
    </message>
    <message>
        <source>PaneDetectionSettings</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>パネル検出の設定</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>パネル検出の設定</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>SortPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>パネルを並べ替え</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>パネルを並べ替え</translation>
    </message>
    <message>
        <source>DragTapTarget</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>タップ領域をドラッグ</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>タップ領域をドラッグ</translation>
    </message>
    <message>
        <source>PanelViewAutoAdjust</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>パネルビューの自動調整</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>パネルビューの自動調整</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>プロパティの表示/非表示</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>パネルを編集</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>拡大率を設定</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>パネルを表示</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>CSS を編集</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Comic Toolbar</source>
        <translation>コミック ツールバー</translation>
    </message>
    <message>
        <source>This page was not created using %1, so doing Panel Detection will lose all information except the image.</source>
        <translation>このページは %1 で作成されていないため、パネル検出を行うと画像以外のすべての情報が失われます。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>続行しますか？</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>このページではすでにパネル検出が行われています。</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>これらをすべて破棄しますか？</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>パネルを検出しています...</translation>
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
    <name>ConsoleDock</name>
    <message>
        <source>Console</source>
        <translation>コンソール</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>削除の確認</translation>
    </message>
    <message>
        <source>Are you sure you want to remove ?</source>
        <translation>本当に削除しますか？</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>ファイルを完全に削除</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>今後表示しない</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>Unable to open container.xml</source>
        <translation>container.xml を開けません</translation>
    </message>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>%1 に OPF ファイルが見つかりません</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file.%1</source>
        <translation>EPUB ファイルを開けません。%1</translation>
    </message>
    <message>
        <source>Files successfuly extracted to %1</source>
        <translation>ファイルを %1 に展開しました</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>Book</source>
        <translation>本</translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>警告: %1 が見つかりません！</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 は %2 に設定されています</translation>
    </message>
    <message>
        <source>Error: %1 not found!</source>
        <translation>エラー: %1 が見つかりません！</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>エラー: 固定レイアウトの本ではありません</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>フォントマネージャー</translation>
    </message>
    <message>
        <source>Font face</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>代替フォント</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>本に埋め込まれたフォントの一覧を更新</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>変更を適用</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>フォントマネージャーの操作</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>変更なし</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>無効なフォントファイル %1 を追加しようとしました</translation>
    </message>
    <message>
        <source>Refreshing list of fonts ...</source>
        <translation>フォントの一覧を更新しています ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>The page %1 did not finish loading; fonts it uses may be missing from the font list</source>
        <translation>ページ %1 の読み込みが完了しませんでした。使用しているフォントが一覧にない可能性があります</translation>
    </message>
    <message>
        <source>ERROR: The package document could not be saved</source>
        <translation>エラー: パッケージ文書を保存できませんでした</translation>
    </message>
    <message>
        <source>ERROR: The style sheet %1 could not be rewritten; it keeps its old text</source>
        <translation>エラー: スタイルシート %1 を書き直せませんでした。以前の内容のままです</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size (px)</source>
        <translation>フォントサイズ (px)</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>フォントを大きく</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>フォントを小さく</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on replace button to replace</source>
        <translation>画像を選択し、置き換えボタンをクリックして置き換えます</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>画像を置き換え</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Images (*.%1)</source>
        <translation>画像 (*.%1)</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>置き換える画像を選択</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue ?</source>
        <translation>この画像は元の画像と縦横比が異なります。問題が起きる可能性があります。続行しますか？</translation>
    </message>
    <message>
        <source>Can not copy selected file to new location. Image replace failed.</source>
        <translation>選択したファイルを新しい場所にコピーできません。画像の置き換えに失敗しました。</translation>
    </message>
    <message>
        <source>Image Manager</source>
        <translation>画像マネージャー</translation>
    </message>
    <message>
        <source>Select an image and click on replace button to replace</source>
        <translation>画像を選択し、置き換えボタンをクリックして置き換えます</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>画像を置き換え</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>画像 (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>Frame</source>
        <translation>枠</translation>
    </message>
    <message>
        <source>ToggleTapTargetVisibility</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>拡大時のタップ領域の表示を切り替え</translation>
    </message>
    <message>
        <source>Toggle tap target visibility when magnified</source>
        <translation>拡大時のタップ領域の表示を切り替え</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>CSS を編集</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>プロパティの表示/非表示</translation>
    </message>
    <message>
        <source>baseTextToPopup</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>テキストをポップアップに変換</translation>
    </message>
    <message>
        <source>Convert text to popup</source>
        <translation>テキストをポップアップに変換</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Kid&apos;s Book Toolbar</source>
        <translation>児童書ツールバー</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>拡大率を設定</translation>
    </message>
    <message>
        <source>Pane Magnification Level</source>
        <translation>パネルの拡大レベル</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>125%</source>
        <translation>125%</translation>
    </message>
    <message>
        <source>150%</source>
        <translation>150%</translation>
    </message>
    <message>
        <source>250%</source>
        <translation>250%</translation>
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
    <message>
        <source>Panelora</source>
        <translation>Panelora</translation>
    </message>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>HTML Preview</source>
        <translation>HTML プレビュー</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>コミック</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>デバイスモード</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>ファイル ツールバー</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>表示ツールバー</translation>
    </message>
    <message>
        <source>New Book...</source>
        <translation>新しい本...</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Export As TZ7 Book</source>
        <translation>TZ7 の本としてエクスポート</translation>
    </message>
    <message>
        <source>Ctrl+E</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <source>Ctrl+W</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+W</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Build and Preview</source>
        <translation>ビルドしてプレビュー</translation>
    </message>
    <message>
        <source>Build &amp; Preview</source>
        <translation>ビルドしてプレビュー</translation>
    </message>
    <message>
        <source>F5</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>F5</translation>
    </message>
    <message>
        <source>Book Manager</source>
        <translation>ブックマネージャー</translation>
    </message>
    <message>
        <source>Toggle Book Manager</source>
        <translation>ブックマネージャーの表示/非表示</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>コンソールの表示/非表示</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>HTML ビュー</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>HTML ビューの表示/非表示</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>プレビューの表示/非表示</translation>
    </message>
    <message>
        <source>viewPortrait</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>縦向き表示</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>縦向き表示</translation>
    </message>
    <message>
        <source>viewLandscape</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>横向き表示</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>横向き表示</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>前のパネル</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>前のパネル</translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Left</translation>
    </message>
    <message>
        <source>NextPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>次のパネル</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>次のパネル</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Right</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>パネル検出の設定</translation>
    </message>
    <message>
        <source>Detect Vellor Panels in all Pages</source>
        <translation>すべてのページで Vellor パネルを検出</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Add Embedded Font</source>
        <translation>埋め込みフォントを追加</translation>
    </message>
    <message>
        <source>Ctrl+Shift+F</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+F</translation>
    </message>
    <message>
        <source>Ctrl+R</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+R</translation>
    </message>
    <message>
        <source>Shift+F1</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Shift+F1</translation>
    </message>
    <message>
        <source>About Panelora</source>
        <translation>Panelora について</translation>
    </message>
    <message>
        <source>F1</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>F1</translation>
    </message>
    <message>
        <source>%1</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>%1 について</translation>
    </message>
    <message>
        <source>This feature is yet to be implemented</source>
        <translation>この機能はまだ実装されていません</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Vellor Panels across the book. Do you wish to proceed?</source>
        <translation>パネルを検出すると、本全体の既存の Vellor パネルがすべて削除されます。続行しますか？</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>パネルを検出しています...</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 - %2 へのフィードバック</translation>
    </message>
    <message>
        <source>Creator : %1 

 &lt;&lt;Incase of reporting an issue, Please add steps on how to reproduce them. Attaching Logs [ found @ %2] and screenshots would be alot helpful.&gt;&gt;</source>
        <translation>作成者: %1 

 &lt;&lt;問題を報告する際は、再現手順を添えてください。ログ [ %2 にあります ] とスクリーンショットがあると大変助かります。&gt;&gt;</translation>
    </message>
    <message>
        <source>Font Files (*.ttf *.otf);;All Files (*)</source>
        <translation>フォントファイル (*.ttf *.otf);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>The user guide %1 is not installed with this copy of PX2.</source>
        <translation>ユーザーガイド %1 は、この PX2 と一緒にインストールされていません。</translation>
    </message>
    <message>
        <source>The user guide %1 could not be opened: no program on this computer opens PDF files.</source>
        <translation>ユーザーガイド %1 を開けませんでした: このコンピューターには PDF ファイルを開くプログラムがありません。</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>枠</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>マンガ ツールバー</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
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
    <message>
        <source>The folder name %1 is longer than %2 bytes; no such folder can be made.</source>
        <translation>フォルダー名 %1 が %2 バイトを超えています。このようなフォルダーは作成できません。</translation>
    </message>
    <message>
        <source>The title is too long to name the book&apos;s folder and file: shorten it to at most %1 bytes (it has %2).</source>
        <translation>タイトルが長すぎて、本のフォルダーとファイルの名前にできません。%1 バイト以内に短くしてください (現在 %2 バイト)。</translation>
    </message>
</context>
<context>
    <name>NcxDocument</name>
    <message>
        <source>The table of contents %1 is larger than %2 MB, more than that of a book may be: it is neither read nor written.</source>
        <translation>目次 %1 は %2 MB を超えており、本の目次として許される大きさを超えています。読み込みも書き込みもしません。</translation>
    </message>
    <message>
        <source>The table of contents %1 has an element with more than %2 attributes, more than the table of contents of a book may have: it is neither read nor written.</source>
        <translation>目次 %1 には属性が %2 個を超える要素があり、本の目次として許される数を超えています。読み込みも書き込みもしません。</translation>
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
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>OPF の解析エラー: %1 (%2 行目、%3 列目)</translation>
    </message>
    <message>
        <source>The package %1 is larger than %2 MB, more than the package of a book may be: it is not opened.</source>
        <translation>パッケージ %1 は %2 MB を超えており、本のパッケージとして許される大きさを超えています。開きません。</translation>
    </message>
    <message>
        <source>The package %1 has an element with more than %2 attributes, more than the package of a book may have: it is not opened.</source>
        <translation>パッケージ %1 には属性が %2 個を超える要素があり、本のパッケージとして許される数を超えています。開きません。</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open Book %1. Valid OPF not found.</source>
        <translation>本 %1 を開けませんでした。有効な OPF が見つかりません。</translation>
    </message>
    <message>
        <source>%1 was unpacked into %2; changes are saved there, not in the book file.</source>
        <translation>%1 は %2 に展開されました。変更は本のファイルではなく、そこに保存されます。</translation>
    </message>
    <message>
        <source>An earlier unpacked copy of this book is in %1; to go on with the changes made there, open %2.</source>
        <translation>この本の以前に展開されたコピーが %1 にあります。そこで行った変更を続けるには %2 を開いてください。</translation>
    </message>
    <message>
        <source>Could not open Book %1: there is not enough memory.</source>
        <translation>ブック %1 を開けませんでした: メモリが足りません。</translation>
    </message>
    <message>
        <source>Could not open Book %1: an unexpected error stopped the open.</source>
        <translation>ブック %1 を開けませんでした: 予期しないエラーで開く処理が止まりました。</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>ページ ツールバー</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>ページ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>ページのプロパティ</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>編集してページの順序を変更</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>編集して NCX のページ名を変更</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>選択して読み順でのページのプロパティを変更</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>標準ページ</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>対向ページ (左)</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>対向ページ (右)</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>見開き - 左</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>見開き - 右</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>本の設定を上書き</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>背景色:</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>パネル検出から除外</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>左余白:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>右余白</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>上余白</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>下余白</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>重なった矩形を結合</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>ページ:</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>パネルマネージャー</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>パネルを削除</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>すべてのパネルを削除</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>パネルマネージャーの操作</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>パネルビューとテキストを削除</translation>
    </message>
    <message>
        <source>Panel Number :</source>
        <translation>パネル番号:</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>パネルを削除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panes?</source>
        <translation>すべてのパネルを削除しますか？</translation>
    </message>
    <message>
        <source>Delete All Panes</source>
        <translation>すべてのパネルを削除</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>本の言語は何ですか？</translation>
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
    <message>
        <source>%1 to %2 px</source>
        <translation>%1 ～ %2 px</translation>
    </message>
    <message>
        <source>Width and height are %1 to %2 px: %3 px became %4 px.</source>
        <translation>幅と高さは %1 ～ %2 px です。%3 px は %4 px になりました。</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>パネルビュー:</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>アクティブ領域:</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>パネル ツールバー</translation>
    </message>
    <message>
        <source>x(px) :</source>
        <translation>x (px):</translation>
    </message>
    <message>
        <source>y(px) :</source>
        <translation>y (px):</translation>
    </message>
    <message>
        <source>width (px) :</source>
        <translation>幅 (px):</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>高さ (px):</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>新しいクラス</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>新しいスタイル</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>現在の項目を削除</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>プロパティ ツールバー</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>クラス</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>新しいクラス</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>新しいスタイル</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>QFileUtils</name>
    <message>
        <source>Error: %1 could not be unpacked: no new folder could be made beside it.</source>
        <translation>エラー: %1 を展開できませんでした。その隣に新しいフォルダーを作成できませんでした。</translation>
    </message>
    <message>
        <source>Error: %1 could not be unpacked completely (%2: %3). The book is not opened.</source>
        <translation>エラー: %1 を完全には展開できませんでした (%2: %3)。本は開かれません。</translation>
    </message>
    <message>
        <source>Error: %1 could not be unpacked: it is not a readable zip archive (damaged, or of another kind).</source>
        <translation>エラー: %1 を展開できませんでした。読み取り可能な ZIP アーカイブではありません (破損しているか、別の形式です)。</translation>
    </message>
    <message>
        <source>Error: %1 in %2 is larger than %3 MB, more than the container of a book may be; the book is not opened</source>
        <translation>エラー: %2 の %1 は %3 MB を超えており、本のコンテナーとして許される大きさを超えています。本は開きません</translation>
    </message>
    <message>
        <source>Error: %1 in %2 has an element with more than %3 attributes, more than the container of a book may have; the book is not opened</source>
        <translation>エラー: %2 の %1 には属性が %3 個を超える要素があり、本のコンテナーとして許される数を超えています。本は開きません</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Insert Images</source>
        <translation>画像を挿入</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>画像ファイル (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>リッチテキスト ツールバー</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>フォントファミリー</translation>
    </message>
    <message>
        <source>Toggle Bold</source>
        <translation>太字の切り替え</translation>
    </message>
    <message>
        <source>Toggle Italic</source>
        <translation>斜体の切り替え</translation>
    </message>
    <message>
        <source>Toggle Underline</source>
        <translation>下線の切り替え</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文字色</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>画像を挿入</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>行の高さ</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>文字間隔</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Enter Keyword</source>
        <translation>キーワードを入力</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>環境設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message>
        <source>Vellor Previewer</source>
        <translation>Vellor Previewer</translation>
    </message>
    <message>
        <source>Vellor Previewer (divivarudodavav*);;All Files (*)</source>
        <translation>Vellor Previewer (divivarudodavav*);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>SettingsGeneral</name>
    <message>
        <source>General</source>
        <translation>一般</translation>
    </message>
</context>
<context>
    <name>TOCDialog</name>
    <message>
        <source>Table of Contents</source>
        <translation>目次</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>すべてのページ</translation>
    </message>
    <message>
        <source>Add to Table of Contents</source>
        <translation>目次に追加</translation>
    </message>
    <message>
        <source>Remove All Items</source>
        <translation>すべての項目を削除</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>Remove this item</source>
        <translation>この項目を削除</translation>
    </message>
    <message>
        <source>Promote Item</source>
        <translation>項目のレベルを上げる</translation>
    </message>
    <message>
        <source>Demote Item</source>
        <translation>項目のレベルを下げる</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>項目を削除</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>項目の名前を変更</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>パネルビューを編集</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>ファイルが見つかりません: </translation>
    </message>
    <message>
        <source>Refusing to extract %1 outside of %2</source>
        <translation>%1 を %2 の外に展開することを拒否しました</translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>ファイル情報を取得できません: </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>開いたファイルを読み取れません: </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>ファイルを書き込めません: </translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>ファイルを閉じる際のエラー: </translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>%2 の下にフォルダー %1 を作成できません</translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>フォルダーを作成できません: </translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>ファイル %1 の展開に失敗しました！</translation>
    </message>
    <message>
        <source>it could not be written; is the disk full?</source>
        <translation>書き込めませんでした。ディスクがいっぱいではありませんか?</translation>
    </message>
    <message>
        <source>its name is too long for the file system</source>
        <translation>名前がファイルシステムには長すぎます</translation>
    </message>
    <message>
        <source>a part of its name is longer than %1 bytes</source>
        <translation>名前の一部が %1 バイトを超えています</translation>
    </message>
    <message>
        <source>its name &quot;%1&quot; names a folder, not a file</source>
        <translation>名前「%1」はファイルではなくフォルダーを指しています</translation>
    </message>
    <message>
        <source>it is not in the archive</source>
        <translation>アーカイブ内にありません</translation>
    </message>
    <message>
        <source>its name leads outside the book</source>
        <translation>名前が本の外を指しています</translation>
    </message>
    <message>
        <source>its data in the archive is damaged</source>
        <translation>アーカイブ内のデータが壊れています</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>そのフォルダーを作成できませんでした</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>同じ名前のフォルダーがあります</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>フォルダーを作成できませんでした</translation>
    </message>
    <message>
        <source>the unpacking was cancelled</source>
        <translation>展開は取り消されました</translation>
    </message>
    <message>
        <source>it is entry number %1; an archive of more than %2 entries is refused</source>
        <translation>これは %1 番目の項目です。%2 個を超える項目を持つアーカイブは拒否されます</translation>
    </message>
    <message>
        <source>with it the archive would unpack to %1, more than %2 times its own size of %3</source>
        <translation>この項目までで展開後のアーカイブは %1 になり、それ自体のサイズ %3 の %2 倍を超えます</translation>
    </message>
    <message>
        <source>with it the archive would take %1 on the disk, more than the %2 free there</source>
        <translation>この項目までで展開後のアーカイブはディスク上で %1 を使い、空き容量 %2 を超えます</translation>
    </message>
    <message>
        <source>entry number %1</source>
        <translation>%1 番目の項目</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>検証結果</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>ファイル名</translation>
    </message>
</context>
<context>
    <name>Vellor::CSSEditingData</name>
    <message>
        <source>Page Specific CSS</source>
        <translation>ページ固有の CSS</translation>
    </message>
</context>
<context>
    <name>Vellor::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>読み取り専用の CSS ファイルです！</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>ファイルにアクセスできないか、存在しません！</translation>
    </message>
    <message>
        <source>This style sheet lies outside the book folder: it is shown, not changed</source>
        <translation>このスタイルシートはブックのフォルダーの外にあります: 表示のみで、変更されません</translation>
    </message>
    <message>
        <source>The book writes this style sheet anew at every save, from the panel border colour and width of its Book Settings: it is shown, not changed</source>
        <translation>このスタイルシートは、本の設定のパネル枠の色と太さから、保存のたびに書き直されます: 表示のみで、変更されません</translation>
    </message>
    <message>
        <source>This is a page&apos;s own style sheet, which the editor writes anew from that page when it is saved: it is shown, not changed. Edit it as Page Specific CSS of its page</source>
        <translation>これはページ固有のスタイルシートで、そのページの保存時にエディターが書き直します: 表示のみで、変更されません。そのページでページ固有の CSS として編集してください</translation>
    </message>
    <message>
        <source>This style sheet is larger than %1 MB, more than a style sheet of a book may be: it is not read, and it is kept as it is</source>
        <translation>このスタイルシートは %1 MB を超えており、本のスタイルシートの上限を超えています。読み込まれず、そのまま残されます</translation>
    </message>
</context>
<context>
    <name>Vellor::ComicBook</name>
    <message>
        <source>ERROR: The style sheet %1 could not be written</source>
        <translation>エラー: スタイルシート %1 を書き込めませんでした</translation>
    </message>
</context>
<context>
    <name>Vellor::ComicPage</name>
    <message>
        <source>Panel detection failed: the page image cannot be read %1</source>
        <translation>パネル検出に失敗しました: ページ画像 %1 を読み取れません</translation>
    </message>
</context>
<context>
    <name>Vellor::DivivaRudodavav::DivivaRudodavavHelper</name>
    <message>
        <source>Vellor Previewer is not found on your machine. Please visit </source>
        <translation>Vellor Previewer がこのコンピューターに見つかりません。次のサイトをご覧ください: </translation>
    </message>
    <message>
        <source>.&lt;br /&gt; If it is installed in another location, please specify it in the Preferences</source>
        <translation>。&lt;br /&gt; 別の場所にインストールしている場合は、環境設定で指定してください</translation>
    </message>
</context>
<context>
    <name>Vellor::FixedLayoutBook</name>
    <message>
        <source>The table of contents %1 lies outside the book folder: %2 is used instead</source>
        <translation>目次 %1 は本のフォルダーの外にあります: 代わりに %2 を使用します</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>警告: 元の解像度が無効です</translation>
    </message>
    <message>
        <source>File Not Found : %1</source>
        <translation>ファイルが見つかりません: %1</translation>
    </message>
    <message>
        <source>Page %1 lies outside the book folder and is left out</source>
        <translation>ページ %1 は本のフォルダーの外にあるため除外されます</translation>
    </message>
    <message>
        <source>The spine item %1 (%2) is no page and is left out of the pages</source>
        <translation>spine の項目 %1 (%2) はページではないため、ページから除外されます</translation>
    </message>
    <message>
        <source>Refused the style sheet %1: it lies outside the book folder</source>
        <translation>スタイルシート %1 を拒否しました: 本のフォルダーの外にあります</translation>
    </message>
    <message>
        <source>Refused to delete %1: it lies outside the book folder</source>
        <translation>%1 の削除を拒否しました: 本のフォルダーの外にあります</translation>
    </message>
    <message>
        <source>ERROR: The book could not be saved completely; not written: %1</source>
        <translation>エラー: 本を完全には保存できませんでした。書き込まれなかったもの: %1</translation>
    </message>
    <message>
        <source>The table of contents page %1 lies outside the book folder and is not written</source>
        <translation>目次ページ %1 は本のフォルダーの外にあるため書き込まれません</translation>
    </message>
    <message>
        <source>ERROR: The font %1 could not be embedded</source>
        <translation>エラー: フォント %1 を埋め込めませんでした</translation>
    </message>
    <message>
        <source>Removed from the table of contents, their pages are no longer in the book: %1</source>
        <translation>目次から削除しました (ページが本にありません): %1</translation>
    </message>
    <message>
        <source>The table of contents was edited by hand and does not list these pages: %1</source>
        <translation>目次は手動で編集されており、次のページが含まれていません: %1</translation>
    </message>
    <message>
        <source>The book was not saved: its package %1 was changed on disk by another program. Your changes are kept in the editor.</source>
        <translation>ブックは保存されませんでした: パッケージ %1 が別のプログラムによってディスク上で変更されました。変更内容はエディターに残っています。</translation>
    </message>
    <message>
        <source>The book was not saved: these files of it were changed on disk by another program: %1. Your changes are kept in the editor.</source>
        <translation>ブックは保存されませんでした: 次のファイルが別のプログラムによってディスク上で変更されました: %1。変更内容はエディターに残っています。</translation>
    </message>
    <message>
        <source>File %1 could not be deleted: %2</source>
        <translation>ファイル %1 を削除できませんでした: %2</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MB, more than a page of a book may be: it is left out, and kept as it is</source>
        <translation>ページ %1 は %2 MB を超えており、本のページとして許される大きさを超えています。このページは除外され、そのまま残されます</translation>
    </message>
    <message>
        <source>The navigation document %1 could not be read, and still leads to the images the new pages show: it is kept as it is (%2)</source>
        <translation>ナビゲーション文書 %1 を読み込めませんでした。この文書は新しいページが表示する画像を引き続き指しています。そのまま残されます (%2)</translation>
    </message>
    <message>
        <source>The font %1 holds %2 bytes, more than the %3 bytes a font of a book may hold: it is not embedded</source>
        <translation>フォント %1 は %2 バイトあり、本のフォントに許される %3 バイトを超えています。埋め込まれません</translation>
    </message>
</context>
<context>
    <name>Vellor::ImageBound</name>
    <message>
        <source>The image %1 is %2 x %3 pixels, more than the %4 million pixels an image of a book may have: it is not read, and it is kept as it is</source>
        <translation>画像 %1 は %2 x %3 ピクセルで、本の画像に許される %4 百万ピクセルを超えています。読み込まれず、そのまま残されます</translation>
    </message>
    <message>
        <source>The image %1 has %2 bytes, more than the %3 MB an image file of a book may have: it is not read, and it is kept as it is</source>
        <translation>画像 %1 は %2 バイトあり、本の画像ファイルに許される %3 MB を超えています。読み込まれず、そのまま残されます</translation>
    </message>
    <message>
        <source>The image %1 is %2 x %3 pixels, longer than the %4 pixels a side of an image of a book may have: it is not read, and it is kept as it is</source>
        <translation>画像 %1 は %2 x %3 ピクセルで、本の画像の一辺に許される %4 ピクセルを超えています。読み込まれず、そのまま残されます</translation>
    </message>
    <message>
        <source>The file %1 is not an image the editor can read: it is not read, and it is kept as it is</source>
        <translation>ファイル %1 はエディターが読み込める画像ではありません。読み込まれず、そのまま残されます</translation>
    </message>
    <message>
        <source>The image %1 is of a kind (%2) that can hold or link other images of any size, which its header does not bound: it is not read, and it is kept as it is</source>
        <translation>画像 %1 は、ヘッダーでは大きさを制限できない任意の大きさの画像を含めたりリンクしたりできる種類 (%2) です。読み込まれず、そのまま残されます</translation>
    </message>
    <message>
        <source>The page %1 carries inline an image of %2 x %3 pixels, more than an image of a book may have (%4 million pixels, %5 pixels a side): the page is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>ページ %1 には %2 x %3 ピクセルの画像が埋め込まれていますが、これはブックの画像の上限 (%4 百万ピクセル、1 辺 %5 ピクセル) を超えています。何も失われないよう、ページは読み込まれず、その編集は保存されません</translation>
    </message>
    <message>
        <source>The page %1 carries inline an image of a kind (%2) that can hold or link other images of any size, which its header does not bound: the page is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>ページ %1 には、ヘッダーでは大きさを制限できない任意の大きさの画像を含めたりリンクしたりできる種類 (%2) の画像が埋め込まれています。何も失われないよう、ページは読み込まれず、その編集は保存されません</translation>
    </message>
</context>
<context>
    <name>Vellor::ImageFileImporter</name>
    <message>
        <source>the editor cannot read the image</source>
        <translation>エディターが画像を読み取れません</translation>
    </message>
    <message>
        <source>the image is only %1 x %2 pixels</source>
        <translation>画像は %1 x %2 ピクセルしかありません</translation>
    </message>
    <message>
        <source>page %1 (%2): %3</source>
        <translation>ページ %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>Vellor::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>PDF からの画像の抽出に失敗しました</translation>
    </message>
</context>
<context>
    <name>Vellor::PDF::PDFToPPMHelper</name>
    <message>
        <source>pdfinfo named no page of %1</source>
        <translation>pdfinfo は %1 のページを 1 つも示しませんでした</translation>
    </message>
    <message>
        <source>Page %1 of %2 is %3 x %4 points, %5 x %6 pixels at %7 dpi: more than an image of a book may have (%8 million pixels, %9 pixels a side). The page is not imported.</source>
        <translation>%2 のページ %1 は %3 x %4 ポイント (%7 dpi で %5 x %6 ピクセル) あり、本の画像に許される大きさ (%8 百万ピクセル、一辺 %9 ピクセル) を超えています。このページは読み込まれません。</translation>
    </message>
</context>
<context>
    <name>Vellor::Page</name>
    <message>
        <source>Failed to save page %1</source>
        <translation>ページ %1 を保存できませんでした</translation>
    </message>
    <message>
        <source>The spine lists the image %1: the new page %2 shows it and takes its place</source>
        <translation>spine に画像 %1 があります: 新しいページ %2 がそれを表示し、置き換えます</translation>
    </message>
    <message>
        <source>Refused the page style sheet %1: it lies outside the book folder</source>
        <translation>ページのスタイルシート %1 を拒否しました: 本のフォルダーの外にあります</translation>
    </message>
    <message>
        <source>WARNING: The page %1 shows no image</source>
        <translation>警告: ページ %1 には画像がありません</translation>
    </message>
    <message>
        <source>Refused to write %1: it lies outside the book folder</source>
        <translation>%1 への書き込みを拒否しました: 本のフォルダーの外にあります</translation>
    </message>
    <message>
        <source>The page style sheet %1 could not be removed</source>
        <translation>ページのスタイルシート %1 を削除できませんでした</translation>
    </message>
    <message>
        <source>The page style sheet %1 could not be written</source>
        <translation>ページのスタイルシート %1 を書き込めませんでした</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>画像ファイルが存在しません %1</translation>
    </message>
    <message>
        <source>Failed loading %1</source>
        <translation>%1 の読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>画像の拡大縮小に失敗しました</translation>
    </message>
    <message>
        <source>Image cannot be read %1</source>
        <translation>画像 %1 を読み取れません</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>拡大縮小した画像 %1 を保存できませんでした</translation>
    </message>
    <message>
        <source>Content dropped when the page was saved: %1</source>
        <translation>ページの保存時に削除された内容: %1</translation>
    </message>
    <message>
        <source>The page %1 could not be read whole (its elements are nested too deeply): it was not written, so that nothing of it is lost</source>
        <translation>ページ %1 を最後まで読み込めませんでした（要素の入れ子が深すぎます）。内容が失われないよう、書き込みませんでした</translation>
    </message>
    <message>
        <source>The page %1 could not be read whole (its entities grow larger than a page may hold): it is not written, so that nothing of it is lost</source>
        <translation>ページ %1 を完全に読み込めませんでした (エンティティがページの上限を超えて大きくなります): 内容を失わないよう、このページは書き込まれません</translation>
    </message>
    <message>
        <source>The page %1 nests its elements deeper than %2 levels, more than the editor keeps: its edits are not saved, so that nothing of it is lost</source>
        <translation>ページ %1 は要素の入れ子が %2 階層を超えており、エディターが保持できる深さを超えています。何も失われないよう、変更は保存されません</translation>
    </message>
    <message>
        <source>The page %1 nests its elements deeper than %2 levels, more than the editor keeps: it is shown flattened, and an edit of it cannot be saved</source>
        <translation>ページ %1 は要素の入れ子が %2 階層を超えており、エディターが保持できる深さを超えています。平坦化して表示され、変更は保存できません</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MB, more than a page of a book may be: it is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>ページ %1 は %2 MB を超えており、本のページとして許される大きさを超えています。内容を失わないよう、読み込まれず、編集しても保存されません</translation>
    </message>
    <message>
        <source>Refused the page style sheet %1: it is larger than %2 MB, more than a style sheet of a book may be</source>
        <translation>ページのスタイルシート %1 を拒否しました: %2 MB を超えており、本のスタイルシートとして許される大きさを超えています</translation>
    </message>
    <message>
        <source>The page %1 has an element with more than %2 attributes, more than a page of a book may have: it is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>ページ %1 には属性が %2 個を超える要素があり、本のページとして許される数を超えています。内容を失わないよう、読み込まれず、編集しても保存されません</translation>
    </message>
</context>
<context>
    <name>Vellor::TIFF::TIFFConversionHelper</name>
    <message>
        <source>Page %1 of %2 is %3 x %4 pixels: more than an image of a book may have (%5 million pixels, %6 pixels a side). The file is not imported.</source>
        <translation>%2 のページ %1 は %3 x %4 ピクセルあり、本の画像に許される大きさ (%5 百万ピクセル、一辺 %6 ピクセル) を超えています。このファイルは読み込まれません。</translation>
    </message>
</context>
<context>
    <name>Vellor::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>TIFF からの画像の抽出に失敗しました</translation>
    </message>
</context>
<context>
    <name>Vellor::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>%1 の更新プログラムがあります。</translation>
    </message>
    <message>
        <source>Do you want to install this update? You may be prompted to save any open books.</source>
        <translation>この更新プログラムをインストールしますか？開いている本の保存を求められることがあります。</translation>
    </message>
</context>
<context>
    <name>Vellor::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>対応する対向ページまたは見開きが見つかりません。[ %1 ] を単一ページに戻します。</translation>
    </message>
    <message>
        <source>The page image %1 is empty or cannot be read</source>
        <translation>ページ画像 %1 が空か、読み取れません</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>見開き - 左</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>見開き - 右</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>対向ページ (左)</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>対向ページ (右)</translation>
    </message>
    <message>
        <source>%1, Blank Page</source>
        <translation>%1、空白ページ</translation>
    </message>
</context>
<context>
    <name>Vellor::Validator::FixedLayoutPageValidator</name>
    <message>
        <source>Validation timed out</source>
        <translation>検証がタイムアウトしました</translation>
    </message>
    <message>
        <source>The page could not be loaded for validation</source>
        <translation>検証のためにページを読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>Vellor::Voravaziz::VoravazizBuilder</name>
    <message>
        <source>TZ7 Built Successfully.</source>
        <translation>TZ7 のビルドに成功しました。</translation>
    </message>
    <message>
        <source>Building TZ7 Failed.</source>
        <translation>TZ7 のビルドに失敗しました。</translation>
    </message>
    <message>
        <source>The converter %1 could not be started (%2). Install it beside %3 or in a folder on the search path (PATH).</source>
        <translation>変換ツール %1 を起動できませんでした (%2)。%3 と同じ場所か、検索パス (PATH) 上のフォルダーにインストールしてください。</translation>
    </message>
    <message>
        <source>The converter stopped abnormally (%1).</source>
        <translation>変換ツールが異常終了しました (%1)。</translation>
    </message>
    <message>
        <source>The converter ended with exit code %1.</source>
        <translation>変換ツールは終了コード %1 で終了しました。</translation>
    </message>
    <message>
        <source>The converter wrote no book at %1.</source>
        <translation>変換ツールは %1 に本を書き出しませんでした。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>指定した場所にファイルを保存できませんでした。%1 に保存しました</translation>
    </message>
    <message>
        <source>The book was exported to %1</source>
        <translation>本を %1 にエクスポートしました</translation>
    </message>
    <message>
        <source>The book was not built: its file name %1 is %2 bytes long, more than the %3 bytes a file name can have.</source>
        <translation>ブックはビルドされませんでした: ファイル名 %1 は %2 バイトあり、ファイル名に使える %3 バイトを超えています。</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is a folder. It was left as it is; move or rename it and build again.</source>
        <translation>ブックはビルドされませんでした: ビルドしたブックの保存先 %1 はフォルダーです。そのまま残してあります。移動するか名前を変更して、もう一度ビルドしてください。</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is not a file. It was left as it is; move or rename it and build again.</source>
        <translation>ブックはビルドされませんでした: ビルドしたブックの保存先 %1 はファイルではありません。そのまま残してあります。移動するか名前を変更して、もう一度ビルドしてください。</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, leads outside the book folder (%2).</source>
        <translation>ブックはビルドされませんでした: ビルドしたブックの保存先 %1 はブックフォルダーの外を指しています (%2)。</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>空いている名前がありません</translation>
    </message>
    <message>
        <source>The book was not built: no scratch file could be made in %1 (%2).</source>
        <translation>ブックはビルドされませんでした: %1 に一時ファイルを作成できませんでした (%2)。</translation>
    </message>
    <message>
        <source>The built book could not be put in place at %1 (%2).</source>
        <translation>ビルドしたブックを %1 に配置できませんでした (%2)。</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <translation>出力: %1</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>ようこそ</translation>
    </message>
    <message>
        <source>Open an existing Book</source>
        <translation>既存の本を開く</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>新しい本を作成</translation>
    </message>
</context>
<context>
    <name>Zeno</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>内部エラー: %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>エラー: %1 にソースが見つかりません</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>エラー: ソースが見つかりません！</translation>
    </message>
</context>
<context>
    <name>ZenoImporter</name>
    <message>
        <source>Opening Zeno: </source>
        <translation>Zeno を開いています: </translation>
    </message>
    <message>
        <source>Zeno Opened: %1</source>
        <translation>Zeno を開きました: %1</translation>
    </message>
</context>
</TS>
