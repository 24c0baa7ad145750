<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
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
    <name>HelpDialog</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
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
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>WizardPage</source>
        <translation>向导页</translation>
    </message>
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
        <source>?</source>
        <translation>?</translation>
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
    <name>PanelSelectionPage</name>
    <message>
        <source>WizardPage</source>
        <translation>向导页</translation>
    </message>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>您的图书使用哪种语言？</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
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
</context>
<context>
    <name>SideBarWidget</name>
    <message>
        <source>Form</source>
        <translation>窗体</translation>
    </message>
</context>
</TS>
