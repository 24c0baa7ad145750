<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Panelora</source>
        <translation>关于 Panelora</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <source>From revision:</source>
        <translation>修订版：</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>版本： </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>修订版： </translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>The book has been modified.</source>
        <translation>图书已被修改。</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>是否保存更改？</translation>
    </message>
    <message>
        <source>The book could not be saved. Your changes are kept in the editor; check that the book folder %1 can be written and save again.</source>
        <translation>无法保存图书。您的更改仍保留在编辑器中；请检查图书文件夹 %1 是否可写，然后再次保存。</translation>
    </message>
    <message>
        <source>Export As TZ7</source>
        <translation>导出为 TZ7</translation>
    </message>
    <message>
        <source>Ebooks (*.zeno)</source>
        <translation>电子书 (*.zeno)</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>验证</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>正在验证图书 ...</translation>
    </message>
    <message>
        <source>The book could not be saved, so it was not built.</source>
        <translation>无法保存图书，因此未生成。</translation>
    </message>
    <message>
        <source>Please Wait.. Generating Book..</source>
        <translation>请稍候... 正在生成图书...</translation>
    </message>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>无法缩放或复制封面图像！</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>打开图书</translation>
    </message>
    <message>
        <source>Opening %1 ...</source>
        <translation>正在打开 %1 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Unsupported characters in path. Book may not get generated</source>
        <translation>路径中含有不支持的字符。图书可能无法生成</translation>
    </message>
    <message>
        <source>Unknown book type. Do you want to open this book as a COMIC?</source>
        <translation>未知的图书类型。是否以漫画方式打开此图书？</translation>
    </message>
    <message>
        <source>Could not open Book %1.</source>
        <translation>无法打开图书 %1。</translation>
    </message>
    <message>
        <source>OPF Files (*.opf *.epub *.zeno)</source>
        <translation>OPF 文件 (*.opf *.epub *.zeno)</translation>
    </message>
    <message numerus="yes">
        <source>Validation found %n finding(s):</source>
        <translation>
            <numerusform>验证发现 %n 个问题：</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The book %1 is open in another copy of PX2 (process %2 on %3). Close it there, then open it here.</source>
        <translation>图书 %1 已在另一个 PX2 中打开（%3 上的进程 %2）。请先在那里关闭，然后在此处打开。</translation>
    </message>
    <message>
        <source>The book&apos;s package %1 was changed on disk since it was opened, by another program or another copy of PX2.</source>
        <translation>图书的包 %1 在打开后已被其他程序或另一个 PX2 在磁盘上修改。</translation>
    </message>
    <message>
        <source>Save anyway and write over it? What the other program saved there is lost.</source>
        <translation>仍要保存并覆盖它吗？其他程序在那里保存的内容将会丢失。</translation>
    </message>
    <message>
        <source>The book %1 cannot be marked as open in PX2: %2 is not a mark of PX2 that this user can use (it is a link, a folder, a special file or another user&apos;s unreadable file). If no other copy of PX2 has the book open, remove it, then open the book.</source>
        <translation>无法在 PX2 中将书 %1 标记为已打开：%2 不是此用户可以使用的 PX2 标记（它是链接、文件夹、特殊文件或其他用户无法读取的文件）。如果没有其他 PX2 副本打开此书，请将其删除，然后再打开此书。</translation>
    </message>
    <message>
        <source>These files of the book were changed on disk since it was opened, by another program or another copy of PX2:
%1</source>
        <translation>图书的以下文件在打开后已被其他程序或另一个 PX2 在磁盘上修改：
%1</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is a link that leads outside the book folder %2; remove the link and build again.</source>
        <translation>未生成图书：生成的图书所在位置 %1 是一个指向图书文件夹 %2 之外的链接；请删除该链接后重新生成。</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, lies outside the book folder %2.</source>
        <translation>未生成图书：生成的图书所在位置 %1 位于图书文件夹 %2 之外。</translation>
    </message>
    <message>
        <source>These style sheets were changed on disk since the CSS editor read or saved them, by another program or another copy of PX2:
%1</source>
        <translation>以下样式表在 CSS 编辑器读取或保存后已被其他程序或另一个 PX2 在磁盘上修改：
%1</translation>
    </message>
</context>
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Add Pages</source>
        <translation>添加页面</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>正在添加页面 ...</translation>
    </message>
    <message>
        <source>Importing image %1 ...</source>
        <translation>正在导入图像 %1 ...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while ...</source>
        <translation>正在从 %1 导入图像 &lt;br/&gt; 请稍候，这可能需要一些时间 ...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>导入 PDF %1 时出错</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>导入 TIFF %1 时出错</translation>
    </message>
    <message>
        <source>Good job importing pages!</source>
        <translation>页面导入成功，干得好！</translation>
    </message>
    <message>
        <source>Now start creating Double Page Spread or Facing Pages by visiting Page Settings.</source>
        <translation>现在可以在页面设置中创建跨页或对页。</translation>
    </message>
    <message>
        <source>Now start creating Vellor Panel View. You can create Panels by right clicking in design window</source>
        <translation>现在开始创建 Vellor 分格视图。在设计窗口中单击右键即可创建分格</translation>
    </message>
    <message>
        <source>Book Manager</source>
        <translation>图书管理器</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>添加页面</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>删除页面</translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Backspace</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>图书设置</translation>
    </message>
    <message>
        <source>Book Setting</source>
        <translation>图书设置</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>Page Setting</source>
        <translation>页面设置</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>图书</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>列表视图</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>图标视图</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>添加自定义页面</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>添加空白页</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>MetaData</source>
        <translation>元数据</translation>
    </message>
    <message>
        <source>MetaData Settings</source>
        <translation>元数据设置</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>分格检测设置</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>跨页</translation>
    </message>
    <message>
        <source>Set DPS</source>
        <translation>设为跨页</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>对开页</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>设为对开页</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>全部设为跨页</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>全部设为对开页</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Adding Pages...</source>
        <translation>正在添加页面...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Table of Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>无法复制封面图像！</translation>
    </message>
    <message>
        <source>Table of contents page could not be copied!</source>
        <translation>无法复制目录页！</translation>
    </message>
    <message>
        <source>Table of Contents is not created by %1. This will override any changes you make. Do you want to continue ?</source>
        <translation>目录不是由 %1 创建的。您所做的所有更改都将被覆盖。是否继续？</translation>
    </message>
    <message>
        <source>These images could not be written into the book (is the disk full?), so their pages were not added:
%1</source>
        <translation>这些图像无法写入图书（磁盘已满？），因此未添加它们的页面：
%1</translation>
    </message>
    <message>
        <source>The names of these images are too long for the file system of the book folder, so their pages were not added (rename the images, shorter, and add them again):
%1</source>
        <translation>这些图像的名称对于书籍文件夹的文件系统来说太长，因此未添加其页面（请将图像重命名为更短的名称后再次添加）：
%1</translation>
    </message>
</context>
<context>
    <name>BookMetadata</name>
    <message>
        <source>Comic Book</source>
        <translation>漫画书</translation>
    </message>
    <message>
        <source>Childrens Book</source>
        <translation>儿童读物</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>图书</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>元数据和设置</translation>
    </message>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>更改模式可能会降低图像质量。是否继续？</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>分格</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>元数据</translation>
    </message>
</context>
<context>
    <name>BookPath</name>
    <message>
        <source>Refused to change %1: it lies outside the book folder %2, or a link leads there</source>
        <translation>拒绝更改 %1：它位于书籍文件夹 %2 之外，或有链接指向那里</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>CSS Editor</source>
        <translation>CSS 编辑器</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>全部保存</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>These style sheets could not be saved; your edits are still here:
%1</source>
        <translation>无法保存这些样式表；您的编辑仍保留在此处：
%1</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Frame</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>DetectPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>自动检测分格</translation>
    </message>
    <message>
        <source>Auto Detect Panes</source>
        <translation>自动检测分格</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>NextPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>下一个分格</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>下一个分格</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>上一个分格</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>上一个分格</translation>
    </message>
    <message>
        <source>PaneDetectionSettings</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>分格检测设置</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>分格检测设置</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>SortPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>排序分格</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>排序分格</translation>
    </message>
    <message>
        <source>DragTapTarget</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>拖动点按区域</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>拖动点按区域</translation>
    </message>
    <message>
        <source>PanelViewAutoAdjust</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>分格视图自动调整</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>分格视图自动调整</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>显示/隐藏属性</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>编辑分格</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>设置放大倍数</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>显示分格</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>编辑 CSS</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Comic Toolbar</source>
        <translation>漫画工具栏</translation>
    </message>
    <message>
        <source>This page was not created using %1, so doing Panel Detection will lose all information except the image.</source>
        <translation>此页面不是用 %1 创建的，进行分格检测将丢失除图像以外的所有信息。</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>是否继续？</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>此页面已进行过分格检测。</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>是否全部放弃？</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>正在检测分格...</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>导入漫画</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>新建页面</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>删除页面</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ConsoleDock</name>
    <message>
        <source>Console</source>
        <translation>控制台</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>Are you sure you want to remove ?</source>
        <translation>确定要删除吗？</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>永久删除文件</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>Unable to open container.xml</source>
        <translation>无法打开 container.xml</translation>
    </message>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>在 %1 中未找到 OPF 文件</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file.%1</source>
        <translation>无法打开 EPUB 文件。%1</translation>
    </message>
    <message>
        <source>Files successfuly extracted to %1</source>
        <translation>文件已成功解压到 %1</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>Book</source>
        <translation>图书</translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>警告：未找到 %1！</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 已设置为 %2</translation>
    </message>
    <message>
        <source>Error: %1 not found!</source>
        <translation>错误：未找到 %1！</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>错误：不是固定版式图书</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>字体管理器</translation>
    </message>
    <message>
        <source>Font face</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>备用字体</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>刷新图书中嵌入字体的列表</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>应用更改</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>字体管理器控件</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>不更改</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>尝试添加无效的字体文件 %1</translation>
    </message>
    <message>
        <source>Refreshing list of fonts ...</source>
        <translation>正在刷新字体列表 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The page %1 did not finish loading; fonts it uses may be missing from the font list</source>
        <translation>页面 %1 未加载完成；它使用的字体可能不在列表中</translation>
    </message>
    <message>
        <source>ERROR: The package document could not be saved</source>
        <translation>错误：无法保存包文档</translation>
    </message>
    <message>
        <source>ERROR: The style sheet %1 could not be rewritten; it keeps its old text</source>
        <translation>错误：无法重写样式表 %1；它保留原来的内容</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size (px)</source>
        <translation>字号 (px)</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>增大字号</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>减小字号</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on replace button to replace</source>
        <translation>选择一个图像，然后单击替换按钮进行替换</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>替换图像</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Images (*.%1)</source>
        <translation>图像 (*.%1)</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>选择要替换的图像</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue ?</source>
        <translation>此图像的宽高比与原图像不同，可能会导致问题。是否仍要继续？</translation>
    </message>
    <message>
        <source>Can not copy selected file to new location. Image replace failed.</source>
        <translation>无法将所选文件复制到新位置。替换图像失败。</translation>
    </message>
    <message>
        <source>Image Manager</source>
        <translation>图像管理器</translation>
    </message>
    <message>
        <source>Select an image and click on replace button to replace</source>
        <translation>选择一个图像，然后单击替换按钮进行替换</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>替换图像</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</source>
        <translation>图像 (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>图像 (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>Frame</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>ToggleTapTargetVisibility</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>切换放大时点按区域的可见性</translation>
    </message>
    <message>
        <source>Toggle tap target visibility when magnified</source>
        <translation>切换放大时点按区域的可见性</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>编辑 CSS</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>显示/隐藏属性</translation>
    </message>
    <message>
        <source>baseTextToPopup</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>将文本转换为弹出窗口</translation>
    </message>
    <message>
        <source>Convert text to popup</source>
        <translation>将文本转换为弹出窗口</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Kid&apos;s Book Toolbar</source>
        <translation>儿童读物工具栏</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>设置放大</translation>
    </message>
    <message>
        <source>Pane Magnification Level</source>
        <translation>分格放大级别</translation>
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
        <translation>中文</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>生成(&amp;B)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>设计</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>关闭图书</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>打开 ...</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>用户指南</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>发送反馈</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>控制台</translation>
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
        <translation>HTML 预览</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>漫画</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>设备模式</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>文件工具栏</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>视图工具栏</translation>
    </message>
    <message>
        <source>New Book...</source>
        <translation>新建图书...</translation>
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
        <translation>导出为 TZ7 图书</translation>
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
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Build and Preview</source>
        <translation>生成并预览</translation>
    </message>
    <message>
        <source>Build &amp; Preview</source>
        <translation>生成并预览</translation>
    </message>
    <message>
        <source>F5</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>F5</translation>
    </message>
    <message>
        <source>Book Manager</source>
        <translation>图书管理器</translation>
    </message>
    <message>
        <source>Toggle Book Manager</source>
        <translation>显示/隐藏图书管理器</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>显示/隐藏控制台</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>HTML 视图</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>显示/隐藏 HTML 视图</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>显示/隐藏预览</translation>
    </message>
    <message>
        <source>viewPortrait</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>纵向视图</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>纵向视图</translation>
    </message>
    <message>
        <source>viewLandscape</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>横向视图</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>横向视图</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>上一个分格</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>上一个分格</translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Left</translation>
    </message>
    <message>
        <source>NextPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>下一个分格</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>下一个分格</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Right</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>分格检测设置</translation>
    </message>
    <message>
        <source>Detect Vellor Panels in all Pages</source>
        <translation>在所有页面中检测 Vellor 分格</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Add Embedded Font</source>
        <translation>添加嵌入字体</translation>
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
        <translation>关于 Panelora</translation>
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
        <translation>关于 %1</translation>
    </message>
    <message>
        <source>This feature is yet to be implemented</source>
        <translation>此功能尚未实现</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Vellor Panels across the book. Do you wish to proceed?</source>
        <translation>检测分格将删除整本图书中所有现有的 Vellor 分格。是否继续？</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>正在检测分格...</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 - %2 反馈</translation>
    </message>
    <message>
        <source>Creator : %1 

 &lt;&lt;Incase of reporting an issue, Please add steps on how to reproduce them. Attaching Logs [ found @ %2] and screenshots would be alot helpful.&gt;&gt;</source>
        <translation>创建者：%1 

 &lt;&lt;报告问题时，请附上重现问题的步骤。附上日志 [ 位于 %2 ] 和屏幕截图会很有帮助。&gt;&gt;</translation>
    </message>
    <message>
        <source>Font Files (*.ttf *.otf);;All Files (*)</source>
        <translation>字体文件 (*.ttf *.otf);;所有文件 (*)</translation>
    </message>
    <message>
        <source>The user guide %1 is not installed with this copy of PX2.</source>
        <translation>此 PX2 副本未安装用户指南 %1。</translation>
    </message>
    <message>
        <source>The user guide %1 could not be opened: no program on this computer opens PDF files.</source>
        <translation>无法打开用户指南 %1：此计算机上没有可打开 PDF 文件的程序。</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>边框</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>日式漫画工具栏</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>元数据和封面图像</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>标题 *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>作者 *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>出版商</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>封面图像 *</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>您希望将新图书保存在哪里？</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>位置 *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>HTML 目录</translation>
    </message>
    <message>
        <source>Vellor Panels</source>
        <translation>Vellor 分格</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>边框宽度</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>边框颜色</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>虚拟分格</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>虚拟分格移动方向</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>The folder specified is not empty!</source>
        <translation>指定的文件夹不为空！</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>创建新图书</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>元数据和设置</translation>
    </message>
    <message>
        <source>Unknown error while setting folder path : %1</source>
        <translation>设置文件夹路径时发生未知错误：%1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>没有访问 %1 的权限</translation>
    </message>
    <message>
        <source>Unsupported characters in path. Book may not get generated</source>
        <translation>路径中包含不支持的字符。可能无法生成图书</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 必须存在</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>颜色无效！</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>请指定封面图像</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>作者为必填项！</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>标题为必填项！</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>选择封面图像</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>选择 HTML 目录</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>选择漫画的文件夹</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>警告：边框样式仅适用于使用 %1 创建的页面</translation>
    </message>
    <message>
        <source>Cover Image is mandatory. You can change the cover image later if you prefer.</source>
        <translation>封面图像为必填项。如有需要，您可以稍后更改封面图像。</translation>
    </message>
    <message>
        <source>The folder name %1 is longer than %2 bytes; no such folder can be made.</source>
        <translation>文件夹名称 %1 超过 %2 字节；无法创建这样的文件夹。</translation>
    </message>
    <message>
        <source>The title is too long to name the book&apos;s folder and file: shorten it to at most %1 bytes (it has %2).</source>
        <translation>标题过长，无法用作图书文件夹和文件的名称：请缩短到最多 %1 字节（当前 %2）。</translation>
    </message>
</context>
<context>
    <name>NcxDocument</name>
    <message>
        <source>The table of contents %1 is larger than %2 MB, more than that of a book may be: it is neither read nor written.</source>
        <translation>目录 %1 大于 %2 MB，超过了书籍目录允许的大小：既不读取也不写入。</translation>
    </message>
    <message>
        <source>The table of contents %1 has an element with more than %2 attributes, more than the table of contents of a book may have: it is neither read nor written.</source>
        <translation>目录 %1 中有一个元素的属性超过 %2 个，超过了书籍目录允许的数量：既不读取也不写入。</translation>
    </message>
</context>
<context>
    <name>NewBookWizard</name>
    <message>
        <source>Go Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>开始添加页面</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel ?</source>
        <translation>确定要取消吗？</translation>
    </message>
</context>
<context>
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>OPF 解析错误：%1，第 %2 行，第 %3 列</translation>
    </message>
    <message>
        <source>The package %1 is larger than %2 MB, more than the package of a book may be: it is not opened.</source>
        <translation>包文件 %1 大于 %2 MB，超过了书籍包文件允许的大小：不会打开它。</translation>
    </message>
    <message>
        <source>The package %1 has an element with more than %2 attributes, more than the package of a book may have: it is not opened.</source>
        <translation>包文件 %1 中有一个元素的属性超过 %2 个，超过了书籍包文件允许的数量：不会打开它。</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open Book %1. Valid OPF not found.</source>
        <translation>无法打开图书 %1。未找到有效的 OPF。</translation>
    </message>
    <message>
        <source>%1 was unpacked into %2; changes are saved there, not in the book file.</source>
        <translation>%1 已解压到 %2；更改保存在那里，而不是图书文件中。</translation>
    </message>
    <message>
        <source>An earlier unpacked copy of this book is in %1; to go on with the changes made there, open %2.</source>
        <translation>此图书之前解压的副本位于 %1；要继续使用在那里所做的更改，请打开 %2。</translation>
    </message>
    <message>
        <source>Could not open Book %1: there is not enough memory.</source>
        <translation>无法打开图书 %1：内存不足。</translation>
    </message>
    <message>
        <source>Could not open Book %1: an unexpected error stopped the open.</source>
        <translation>无法打开图书 %1：意外错误中止了打开。</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>页面工具栏</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页面</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>页面属性</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>编辑以更改页面顺序</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>编辑以更改 NCX 中的页面名称</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>选择以更改阅读顺序中的页面属性</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>默认页面</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>对开页 - 左</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>对开页 - 右</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>跨页 - 左</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>跨页 - 右</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>覆盖图书级设置</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>背景颜色：</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>不参与分格检测</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>左边距：</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>右边距</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>上边距</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>下边距</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>合并重叠的矩形</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>页面：</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>分格管理器</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>删除分格</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>删除所有分格</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>分格管理器控件</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>删除分格视图和文本</translation>
    </message>
    <message>
        <source>Panel Number :</source>
        <translation>分格编号：</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>删除分格</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panes?</source>
        <translation>确定要删除所有分格吗？</translation>
    </message>
    <message>
        <source>Delete All Panes</source>
        <translation>删除所有分格</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>您的图书使用哪种语言？</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>请选择图书的语言</translation>
    </message>
    <message>
        <source>English</source>
        <translation>英语</translation>
    </message>
    <message>
        <source>German</source>
        <translation>德语</translation>
    </message>
    <message>
        <source>French</source>
        <translation>法语</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>意大利语</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>西班牙语</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日语</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>葡萄牙语</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>俄语</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>南非荷兰语</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>阿尔萨斯语</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>书面挪威语</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>布列塔尼语</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>康沃尔语</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>科西嘉语</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>丹麦语</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>荷兰语</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>芬兰语</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>弗里西亚语</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>北弗里西亚语</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>东弗里西亚语</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>爱尔兰语</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>卢森堡语</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>马恩岛语</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>挪威语</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>新挪威语</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>普罗旺斯语</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>罗曼什语</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>苏格兰语</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>苏格兰盖尔语</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>瑞典语</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>冰岛语</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>威尔士语</translation>
    </message>
    <message>
        <source>Would you like to create Vellor Panel View ?</source>
        <translation>是否要创建 Vellor 分格视图？</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(推荐) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>What is the orientation of your book ?</source>
        <translation>您的图书是什么方向？</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>解锁</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book ?</source>
        <translation>您的图书的翻页方向是什么？</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>从左到右</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>从右到左</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution) ?</source>
        <translation>您的图书的画布尺寸（原始分辨率）是多少？</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>宽:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>高:</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>创建新图书</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>分格选择</translation>
    </message>
    <message>
        <source>Panelora will use language of your book to recommend various book settings</source>
        <translation>Panelora 将根据您的图书语言推荐各种图书设置</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the page turn used for language of your book</source>
        <translation>请根据图书语言所用的翻页方式，选择“从左到右”或“从右到左”作为翻页方向</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 800 px, height: 1280 px. &lt;br/&gt;The maximum value permitted for either setting is 1280 px. If the image dimensions are wider or taller than 1280 px, please enter scaled down values in correct aspect ratio of your images. Vellor will maintain aspect ratio for your book based on values you enter.</source>
        <translation>原始分辨率尺寸即图像的完整尺寸。默认值为宽度 800 px、高度 1280 px。&lt;br/&gt;两项设置允许的最大值均为 1280 px。如果图像的宽度或高度超过 1280 px，请按图像的正确宽高比输入缩小后的值。Vellor 将根据您输入的值保持图书的宽高比。</translation>
    </message>
    <message>
        <source>%1 to %2 px</source>
        <translation>%1 至 %2 px</translation>
    </message>
    <message>
        <source>Width and height are %1 to %2 px: %3 px became %4 px.</source>
        <translation>宽度和高度范围为 %1 至 %2 px：%3 px 已改为 %4 px。</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>分格视图：</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>活动区域：</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>分格工具栏</translation>
    </message>
    <message>
        <source>x(px) :</source>
        <translation>x (px)：</translation>
    </message>
    <message>
        <source>y(px) :</source>
        <translation>y (px)：</translation>
    </message>
    <message>
        <source>width (px) :</source>
        <translation>宽度 (px)：</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>高度 (px)：</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>新建类</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>新建样式</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>删除当前项</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>属性工具栏</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>类</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>新建类</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>新建样式</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
</context>
<context>
    <name>QFileUtils</name>
    <message>
        <source>Error: %1 could not be unpacked: no new folder could be made beside it.</source>
        <translation>错误：无法解压 %1：无法在其旁边创建新文件夹。</translation>
    </message>
    <message>
        <source>Error: %1 could not be unpacked completely (%2: %3). The book is not opened.</source>
        <translation>错误：%1 无法完整解压（%2：%3）。图书未打开。</translation>
    </message>
    <message>
        <source>Error: %1 could not be unpacked: it is not a readable zip archive (damaged, or of another kind).</source>
        <translation>错误：无法解压 %1：它不是可读取的 zip 压缩包（已损坏或为其他格式）。</translation>
    </message>
    <message>
        <source>Error: %1 in %2 is larger than %3 MB, more than the container of a book may be; the book is not opened</source>
        <translation>错误：%2 中的 %1 大于 %3 MB，超过了书籍容器文件允许的大小；不会打开该书</translation>
    </message>
    <message>
        <source>Error: %1 in %2 has an element with more than %3 attributes, more than the container of a book may have; the book is not opened</source>
        <translation>错误：%2 中的 %1 有一个元素的属性超过 %3 个，超过了书籍容器文件允许的数量；不会打开该书</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Insert Images</source>
        <translation>插入图像</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>图像文件 (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>富文本工具栏</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>字体系列</translation>
    </message>
    <message>
        <source>Toggle Bold</source>
        <translation>切换粗体</translation>
    </message>
    <message>
        <source>Toggle Italic</source>
        <translation>切换斜体</translation>
    </message>
    <message>
        <source>Toggle Underline</source>
        <translation>切换下划线</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文本颜色</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>插入图像</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>行高</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>字母间距</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Enter Keyword</source>
        <translation>输入关键字</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Vellor Previewer</source>
        <translation>Vellor Previewer</translation>
    </message>
    <message>
        <source>Vellor Previewer (divivarudodavav*);;All Files (*)</source>
        <translation>Vellor Previewer (divivarudodavav*);;所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>SettingsGeneral</name>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
</context>
<context>
    <name>TOCDialog</name>
    <message>
        <source>Table of Contents</source>
        <translation>目录</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>所有页面</translation>
    </message>
    <message>
        <source>Add to Table of Contents</source>
        <translation>添加到目录</translation>
    </message>
    <message>
        <source>Remove All Items</source>
        <translation>移除所有项</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>全部移除</translation>
    </message>
    <message>
        <source>Remove this item</source>
        <translation>移除此项</translation>
    </message>
    <message>
        <source>Promote Item</source>
        <translation>提升项级别</translation>
    </message>
    <message>
        <source>Demote Item</source>
        <translation>降低项级别</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>移除项</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>重命名项</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>编辑分格视图</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>找不到文件： </translation>
    </message>
    <message>
        <source>Refusing to extract %1 outside of %2</source>
        <translation>拒绝将 %1 解压到 %2 之外</translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>无法获取文件信息： </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>无法读取已打开的文件： </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>无法写入文件： </translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>关闭文件时出错： </translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>无法在 %2 下创建文件夹 %1</translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>无法创建文件夹： </translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>解压文件 %1 失败！</translation>
    </message>
    <message>
        <source>it could not be written; is the disk full?</source>
        <translation>无法写入；磁盘是否已满？</translation>
    </message>
    <message>
        <source>its name is too long for the file system</source>
        <translation>其名称对于文件系统来说太长</translation>
    </message>
    <message>
        <source>a part of its name is longer than %1 bytes</source>
        <translation>其名称的某一部分超过 %1 字节</translation>
    </message>
    <message>
        <source>its name &quot;%1&quot; names a folder, not a file</source>
        <translation>其名称“%1”表示文件夹而不是文件</translation>
    </message>
    <message>
        <source>it is not in the archive</source>
        <translation>它不在压缩包中</translation>
    </message>
    <message>
        <source>its name leads outside the book</source>
        <translation>其名称指向图书以外的位置</translation>
    </message>
    <message>
        <source>its data in the archive is damaged</source>
        <translation>其在压缩包中的数据已损坏</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>无法创建其所在文件夹</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>已存在同名文件夹</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>无法创建该文件夹</translation>
    </message>
    <message>
        <source>the unpacking was cancelled</source>
        <translation>解压已取消</translation>
    </message>
    <message>
        <source>it is entry number %1; an archive of more than %2 entries is refused</source>
        <translation>它是第 %1 个条目；超过 %2 个条目的压缩包会被拒绝</translation>
    </message>
    <message>
        <source>with it the archive would unpack to %1, more than %2 times its own size of %3</source>
        <translation>到此条目为止，压缩包解压后将达 %1，超过其自身大小 %3 的 %2 倍</translation>
    </message>
    <message>
        <source>with it the archive would take %1 on the disk, more than the %2 free there</source>
        <translation>到此条目为止，压缩包将在磁盘上占用 %1，超过那里剩余的 %2</translation>
    </message>
    <message>
        <source>entry number %1</source>
        <translation>第 %1 个条目</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>验证结果</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>文件名</translation>
    </message>
</context>
<context>
    <name>Vellor::CSSEditingData</name>
    <message>
        <source>Page Specific CSS</source>
        <translation>页面专用 CSS</translation>
    </message>
</context>
<context>
    <name>Vellor::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>CSS 文件为只读！</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>文件无法访问或不存在！</translation>
    </message>
    <message>
        <source>This style sheet lies outside the book folder: it is shown, not changed</source>
        <translation>此样式表位于书籍文件夹之外：仅显示，不会更改</translation>
    </message>
    <message>
        <source>The book writes this style sheet anew at every save, from the panel border colour and width of its Book Settings: it is shown, not changed</source>
        <translation>每次保存时，本书都会根据图书设置中的分格边框颜色和宽度重新写入此样式表：仅显示，不会更改</translation>
    </message>
    <message>
        <source>This is a page&apos;s own style sheet, which the editor writes anew from that page when it is saved: it is shown, not changed. Edit it as Page Specific CSS of its page</source>
        <translation>这是某一页面自己的样式表，编辑器会在保存该页面时重新写入：仅显示，不会更改。请在该页面中以页面专用 CSS 编辑它</translation>
    </message>
    <message>
        <source>This style sheet is larger than %1 MB, more than a style sheet of a book may be: it is not read, and it is kept as it is</source>
        <translation>此样式表大于 %1 MB，超过了书中样式表允许的大小：不会读取它，并保持原样</translation>
    </message>
</context>
<context>
    <name>Vellor::ComicBook</name>
    <message>
        <source>ERROR: The style sheet %1 could not be written</source>
        <translation>错误：无法写入样式表 %1</translation>
    </message>
</context>
<context>
    <name>Vellor::ComicPage</name>
    <message>
        <source>Panel detection failed: the page image cannot be read %1</source>
        <translation>分格检测失败：无法读取页面图像 %1</translation>
    </message>
</context>
<context>
    <name>Vellor::DivivaRudodavav::DivivaRudodavavHelper</name>
    <message>
        <source>Vellor Previewer is not found on your machine. Please visit </source>
        <translation>在您的计算机上找不到 Vellor Previewer。请访问 </translation>
    </message>
    <message>
        <source>.&lt;br /&gt; If it is installed in another location, please specify it in the Preferences</source>
        <translation>。&lt;br /&gt; 如果它安装在其他位置，请在首选项中指定</translation>
    </message>
</context>
<context>
    <name>Vellor::FixedLayoutBook</name>
    <message>
        <source>The table of contents %1 lies outside the book folder: %2 is used instead</source>
        <translation>目录 %1 位于图书文件夹之外：改用 %2</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>警告：原始分辨率无效</translation>
    </message>
    <message>
        <source>File Not Found : %1</source>
        <translation>找不到文件：%1</translation>
    </message>
    <message>
        <source>Page %1 lies outside the book folder and is left out</source>
        <translation>页面 %1 位于图书文件夹之外，已略过</translation>
    </message>
    <message>
        <source>The spine item %1 (%2) is no page and is left out of the pages</source>
        <translation>spine 项 %1 (%2) 不是页面，未计入页面</translation>
    </message>
    <message>
        <source>Refused the style sheet %1: it lies outside the book folder</source>
        <translation>已拒绝样式表 %1：它位于图书文件夹之外</translation>
    </message>
    <message>
        <source>Refused to delete %1: it lies outside the book folder</source>
        <translation>已拒绝删除 %1：它位于图书文件夹之外</translation>
    </message>
    <message>
        <source>ERROR: The book could not be saved completely; not written: %1</source>
        <translation>错误：无法完整保存图书；未写入：%1</translation>
    </message>
    <message>
        <source>The table of contents page %1 lies outside the book folder and is not written</source>
        <translation>目录页 %1 位于图书文件夹之外，不会写入</translation>
    </message>
    <message>
        <source>ERROR: The font %1 could not be embedded</source>
        <translation>错误：无法嵌入字体 %1</translation>
    </message>
    <message>
        <source>Removed from the table of contents, their pages are no longer in the book: %1</source>
        <translation>已从目录中移除，其页面已不在图书中：%1</translation>
    </message>
    <message>
        <source>The table of contents was edited by hand and does not list these pages: %1</source>
        <translation>目录已手动编辑，未列出以下页面：%1</translation>
    </message>
    <message>
        <source>The book was not saved: its package %1 was changed on disk by another program. Your changes are kept in the editor.</source>
        <translation>图书未保存：其包 %1 已被另一个程序在磁盘上更改。您的更改仍保留在编辑器中。</translation>
    </message>
    <message>
        <source>The book was not saved: these files of it were changed on disk by another program: %1. Your changes are kept in the editor.</source>
        <translation>图书未保存：其以下文件已被另一个程序在磁盘上更改：%1。您的更改仍保留在编辑器中。</translation>
    </message>
    <message>
        <source>File %1 could not be deleted: %2</source>
        <translation>无法删除文件 %1：%2</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MB, more than a page of a book may be: it is left out, and kept as it is</source>
        <translation>页面 %1 大于 %2 MB，超过了书籍页面允许的大小：该页面被略过，并保持原样</translation>
    </message>
    <message>
        <source>The navigation document %1 could not be read, and still leads to the images the new pages show: it is kept as it is (%2)</source>
        <translation>无法读取导航文档 %1，它仍指向新页面所显示的图像：保持原样 (%2)</translation>
    </message>
    <message>
        <source>The font %1 holds %2 bytes, more than the %3 bytes a font of a book may hold: it is not embedded</source>
        <translation>字体 %1 有 %2 字节，超过了书中字体允许的 %3 字节：不会嵌入它</translation>
    </message>
</context>
<context>
    <name>Vellor::ImageBound</name>
    <message>
        <source>The image %1 is %2 x %3 pixels, more than the %4 million pixels an image of a book may have: it is not read, and it is kept as it is</source>
        <translation>图像 %1 为 %2 x %3 像素，超过了书中图像允许的 %4 百万像素：不会读取它，并保持原样</translation>
    </message>
    <message>
        <source>The image %1 has %2 bytes, more than the %3 MB an image file of a book may have: it is not read, and it is kept as it is</source>
        <translation>图像 %1 有 %2 字节，超过了书中图像文件允许的 %3 MB：不会读取它，并保持原样</translation>
    </message>
    <message>
        <source>The image %1 is %2 x %3 pixels, longer than the %4 pixels a side of an image of a book may have: it is not read, and it is kept as it is</source>
        <translation>图像 %1 为 %2 x %3 像素，边长超过了书中图像允许的 %4 像素：不会读取它，并保持原样</translation>
    </message>
    <message>
        <source>The file %1 is not an image the editor can read: it is not read, and it is kept as it is</source>
        <translation>文件 %1 不是编辑器能读取的图像：不会读取它，并保持原样</translation>
    </message>
    <message>
        <source>The image %1 is of a kind (%2) that can hold or link other images of any size, which its header does not bound: it is not read, and it is kept as it is</source>
        <translation>图像 %1 属于可包含或链接任意大小其他图像的类型 (%2)，其文件头无法限制其大小：不会读取它，并保持原样</translation>
    </message>
    <message>
        <source>The page %1 carries inline an image of %2 x %3 pixels, more than an image of a book may have (%4 million pixels, %5 pixels a side): the page is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>页面 %1 内嵌了一张 %2 x %3 像素的图像，超出了图书图像的上限（%4 百万像素，每边 %5 像素）：不会读取该页面，也不会保存对它的编辑，以免丢失任何内容</translation>
    </message>
    <message>
        <source>The page %1 carries inline an image of a kind (%2) that can hold or link other images of any size, which its header does not bound: the page is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>页面 %1 内嵌了一张可包含或链接任意大小其他图像的类型 (%2) 的图像，其文件头无法限制其大小：不会读取该页面，也不会保存对它的编辑，以免丢失任何内容</translation>
    </message>
</context>
<context>
    <name>Vellor::ImageFileImporter</name>
    <message>
        <source>the editor cannot read the image</source>
        <translation>编辑器无法读取该图像</translation>
    </message>
    <message>
        <source>the image is only %1 x %2 pixels</source>
        <translation>图像只有 %1 x %2 像素</translation>
    </message>
    <message>
        <source>page %1 (%2): %3</source>
        <translation>页面 %1 (%2)：%3</translation>
    </message>
</context>
<context>
    <name>Vellor::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>PDF 图像提取失败</translation>
    </message>
</context>
<context>
    <name>Vellor::PDF::PDFToPPMHelper</name>
    <message>
        <source>pdfinfo named no page of %1</source>
        <translation>pdfinfo 未列出 %1 的任何页面</translation>
    </message>
    <message>
        <source>Page %1 of %2 is %3 x %4 points, %5 x %6 pixels at %7 dpi: more than an image of a book may have (%8 million pixels, %9 pixels a side). The page is not imported.</source>
        <translation>%2 的第 %1 页为 %3 x %4 点，在 %7 dpi 下为 %5 x %6 像素：超过了书中图像允许的大小（%8 百万像素，每边 %9 像素）。不导入该页面。</translation>
    </message>
</context>
<context>
    <name>Vellor::Page</name>
    <message>
        <source>Failed to save page %1</source>
        <translation>无法保存页面 %1</translation>
    </message>
    <message>
        <source>The spine lists the image %1: the new page %2 shows it and takes its place</source>
        <translation>spine 中列有图像 %1：新页面 %2 显示该图像并取代它</translation>
    </message>
    <message>
        <source>Refused the page style sheet %1: it lies outside the book folder</source>
        <translation>已拒绝页面样式表 %1：它位于图书文件夹之外</translation>
    </message>
    <message>
        <source>WARNING: The page %1 shows no image</source>
        <translation>警告：页面 %1 没有显示图像</translation>
    </message>
    <message>
        <source>Refused to write %1: it lies outside the book folder</source>
        <translation>已拒绝写入 %1：它位于图书文件夹之外</translation>
    </message>
    <message>
        <source>The page style sheet %1 could not be removed</source>
        <translation>无法删除页面样式表 %1</translation>
    </message>
    <message>
        <source>The page style sheet %1 could not be written</source>
        <translation>无法写入页面样式表 %1</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>图像文件不存在 %1</translation>
    </message>
    <message>
        <source>Failed loading %1</source>
        <translation>加载 %1 失败</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>图像缩放失败</translation>
    </message>
    <message>
        <source>Image cannot be read %1</source>
        <translation>无法读取图像 %1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>无法保存缩放后的图像 %1</translation>
    </message>
    <message>
        <source>Content dropped when the page was saved: %1</source>
        <translation>保存页面时删除的内容：%1</translation>
    </message>
    <message>
        <source>The page %1 could not be read whole (its elements are nested too deeply): it was not written, so that nothing of it is lost</source>
        <translation>无法完整读取页面 %1（其元素嵌套过深）：为避免丢失任何内容，未写入该页面</translation>
    </message>
    <message>
        <source>The page %1 could not be read whole (its entities grow larger than a page may hold): it is not written, so that nothing of it is lost</source>
        <translation>无法完整读取页面 %1（其实体扩展后超出页面允许的大小）：为避免丢失任何内容，该页面不会被写入</translation>
    </message>
    <message>
        <source>The page %1 nests its elements deeper than %2 levels, more than the editor keeps: its edits are not saved, so that nothing of it is lost</source>
        <translation>页面 %1 的元素嵌套深于 %2 层，超过了编辑器能保留的深度：其更改不会保存，以免丢失任何内容</translation>
    </message>
    <message>
        <source>The page %1 nests its elements deeper than %2 levels, more than the editor keeps: it is shown flattened, and an edit of it cannot be saved</source>
        <translation>页面 %1 的元素嵌套深于 %2 层，超过了编辑器能保留的深度：它以扁平化方式显示，对它的更改无法保存</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MB, more than a page of a book may be: it is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>页面 %1 大于 %2 MB，超过了书籍页面允许的大小：为避免丢失任何内容，不会读取该页面，对它的编辑也不会保存</translation>
    </message>
    <message>
        <source>Refused the page style sheet %1: it is larger than %2 MB, more than a style sheet of a book may be</source>
        <translation>已拒绝页面样式表 %1：它大于 %2 MB，超过了书籍样式表允许的大小</translation>
    </message>
    <message>
        <source>The page %1 has an element with more than %2 attributes, more than a page of a book may have: it is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>页面 %1 中有一个元素的属性超过 %2 个，超过了书籍页面允许的数量：为避免丢失任何内容，不会读取该页面，对它的编辑也不会保存</translation>
    </message>
</context>
<context>
    <name>Vellor::TIFF::TIFFConversionHelper</name>
    <message>
        <source>Page %1 of %2 is %3 x %4 pixels: more than an image of a book may have (%5 million pixels, %6 pixels a side). The file is not imported.</source>
        <translation>%2 的第 %1 页为 %3 x %4 像素：超过了书中图像允许的大小（%5 百万像素，每边 %6 像素）。不导入该文件。</translation>
    </message>
</context>
<context>
    <name>Vellor::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>TIFF 图像提取失败</translation>
    </message>
</context>
<context>
    <name>Vellor::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>%1 有可用的更新。</translation>
    </message>
    <message>
        <source>Do you want to install this update? You may be prompted to save any open books.</source>
        <translation>是否安装此更新？系统可能会提示您保存已打开的图书。</translation>
    </message>
</context>
<context>
    <name>Vellor::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>未找到对应的对开页或跨页。[ %1 ] 恢复为单页。</translation>
    </message>
    <message>
        <source>The page image %1 is empty or cannot be read</source>
        <translation>页面图像 %1 为空或无法读取</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>跨页 - 左</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>跨页 - 右</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>对开页 - 左</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>对开页 - 右</translation>
    </message>
    <message>
        <source>%1, Blank Page</source>
        <translation>%1，空白页</translation>
    </message>
</context>
<context>
    <name>Vellor::Validator::FixedLayoutPageValidator</name>
    <message>
        <source>Validation timed out</source>
        <translation>验证超时</translation>
    </message>
    <message>
        <source>The page could not be loaded for validation</source>
        <translation>无法加载页面进行验证</translation>
    </message>
</context>
<context>
    <name>Vellor::Voravaziz::VoravazizBuilder</name>
    <message>
        <source>TZ7 Built Successfully.</source>
        <translation>TZ7 生成成功。</translation>
    </message>
    <message>
        <source>Building TZ7 Failed.</source>
        <translation>TZ7 生成失败。</translation>
    </message>
    <message>
        <source>The converter %1 could not be started (%2). Install it beside %3 or in a folder on the search path (PATH).</source>
        <translation>无法启动转换器 %1 (%2)。请将其安装在 %3 旁边或搜索路径 (PATH) 中的文件夹里。</translation>
    </message>
    <message>
        <source>The converter stopped abnormally (%1).</source>
        <translation>转换器异常停止 (%1)。</translation>
    </message>
    <message>
        <source>The converter ended with exit code %1.</source>
        <translation>转换器以退出代码 %1 结束。</translation>
    </message>
    <message>
        <source>The converter wrote no book at %1.</source>
        <translation>转换器未在 %1 写入图书。</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>无法将文件保存到指定位置。已保存到 %1</translation>
    </message>
    <message>
        <source>The book was exported to %1</source>
        <translation>图书已导出到 %1</translation>
    </message>
    <message>
        <source>The book was not built: its file name %1 is %2 bytes long, more than the %3 bytes a file name can have.</source>
        <translation>未生成图书：文件名 %1 长 %2 字节，超过了文件名最多可有的 %3 字节。</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is a folder. It was left as it is; move or rename it and build again.</source>
        <translation>未生成图书：生成的图书所在位置 %1 是一个文件夹。它已保持原样；请移动或重命名它，然后重新生成。</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is not a file. It was left as it is; move or rename it and build again.</source>
        <translation>未生成图书：生成的图书所在位置 %1 不是文件。它已保持原样；请移动或重命名它，然后重新生成。</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, leads outside the book folder (%2).</source>
        <translation>未生成图书：生成的图书所在位置 %1 指向图书文件夹之外 (%2)。</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>没有可用的名称</translation>
    </message>
    <message>
        <source>The book was not built: no scratch file could be made in %1 (%2).</source>
        <translation>未生成图书：无法在 %1 中创建临时文件 (%2)。</translation>
    </message>
    <message>
        <source>The built book could not be put in place at %1 (%2).</source>
        <translation>无法将生成的图书放到 %1 (%2)。</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <translation>输出：%1</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Open an existing Book</source>
        <translation>打开现有图书</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>创建新图书</translation>
    </message>
</context>
<context>
    <name>Zeno</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>内部错误：%1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>错误：在 %1 中找不到源文件</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>错误：找不到源文件！</translation>
    </message>
</context>
<context>
    <name>ZenoImporter</name>
    <message>
        <source>Opening Zeno: </source>
        <translation>正在打开 Zeno： </translation>
    </message>
    <message>
        <source>Zeno Opened: %1</source>
        <translation>Zeno 已打开：%1</translation>
    </message>
</context>
</TS>
