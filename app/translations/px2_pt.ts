<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>BookManagerDock</name>
    <message>
        <source>Add Pages</source>
        <translation>Adicionar páginas</translation>
    </message>
    <message>
        <source>Adding Pages ...</source>
        <translation>Adicionando páginas ...</translation>
    </message>
    <message>
        <source>Importing image %1 ...</source>
        <translation>Importando a imagem %1 ...</translation>
    </message>
    <message>
        <source>Importing Images from %1 &lt;br/&gt; Please wait, this may take a while ...</source>
        <translation>Importando imagens de %1 &lt;br/&gt; Aguarde, isso pode demorar um pouco ...</translation>
    </message>
    <message>
        <source>Error importing PDF %1</source>
        <translation>Erro ao importar o PDF %1</translation>
    </message>
    <message>
        <source>Error importing TIFF %1</source>
        <translation>Erro ao importar o TIFF %1</translation>
    </message>
    <message>
        <source>Good job importing pages!</source>
        <translation>Bom trabalho, as páginas foram importadas!</translation>
    </message>
    <message>
        <source>Now start creating Double Page Spread or Facing Pages by visiting Page Settings.</source>
        <translation>Agora comece a criar páginas duplas ou páginas lado a lado nas configurações de página.</translation>
    </message>
    <message>
        <source>Now start creating Vellor Panel View. You can create Panels by right clicking in design window</source>
        <translation>Agora comece a criar o Vellor Panel View. Você pode criar quadros clicando com o botão direito na janela de design</translation>
    </message>
</context>
<context>
    <name>BookMetadataDialog</name>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadados e configurações</translation>
    </message>
    <message>
        <source>Changing the mode may degrade the images. Do you want to continue?</source>
        <translation>Alterar o modo pode degradar as imagens. Deseja continuar?</translation>
    </message>
    <message>
        <source>Panels</source>
        <translation>Quadros</translation>
    </message>
    <message>
        <source>Metadata</source>
        <translation>Metadados</translation>
    </message>
</context>
<context>
    <name>ComicImporterDialog</name>
    <message>
        <source>Import Comic</source>
        <translation>Importar quadrinho</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>New Page</source>
        <translation>Nova página</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Excluir página</translation>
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
        <translation>Caixa de diálogo</translation>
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
        <translation>Português</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Arquivo</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Exibir</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Ferramentas</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Compilar</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Welcome</source>
        <translation>Bem-vindo</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Close Book</source>
        <translation>Fechar livro</translation>
    </message>
    <message>
        <source>Open ...</source>
        <translation>Abrir ...</translation>
    </message>
    <message>
        <source>User Guide</source>
        <translation>Guia do usuário</translation>
    </message>
    <message>
        <source>Send Feedback</source>
        <translation>Enviar comentários</translation>
    </message>
    <message>
        <source>Toolbars</source>
        <translation>Barras de ferramentas</translation>
    </message>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
    <message>
        <source>WizardPage</source>
        <translation>Página do assistente</translation>
    </message>
    <message>
        <source>Metadata and Cover Image</source>
        <translation>Metadados e imagem de capa</translation>
    </message>
    <message>
        <source>Title *</source>
        <translation>Título *</translation>
    </message>
    <message>
        <source>Author *</source>
        <translation>Autor *</translation>
    </message>
    <message>
        <source>Publisher</source>
        <translation>Editora</translation>
    </message>
    <message>
        <source>Cover Image *</source>
        <translation>Imagem de capa *</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>Where would you like to save your new book?</source>
        <translation>Onde deseja salvar o seu novo livro?</translation>
    </message>
    <message>
        <source>Location *</source>
        <translation>Local *</translation>
    </message>
    <message>
        <source>Advanced Settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>HTML TOC</source>
        <translation>Sumário HTML</translation>
    </message>
    <message>
        <source>Vellor Panels</source>
        <translation>Quadros Vellor</translation>
    </message>
    <message>
        <source>Border Width</source>
        <translation>Largura da borda</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>Border Color</source>
        <translation>Cor da borda</translation>
    </message>
    <message>
        <source>Choose</source>
        <translation>Escolher</translation>
    </message>
    <message>
        <source>Virtual Panels</source>
        <translation>Quadros virtuais</translation>
    </message>
    <message>
        <source>Virtual Panel Movement</source>
        <translation>Movimento dos quadros virtuais</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>The folder specified is not empty!</source>
        <translation>A pasta especificada não está vazia!</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Criar um novo livro</translation>
    </message>
    <message>
        <source>Metadata &amp; Settings</source>
        <translation>Metadados e configurações</translation>
    </message>
    <message>
        <source>Unknown error while setting folder path : %1</source>
        <translation>Erro desconhecido ao definir o caminho da pasta: %1</translation>
    </message>
    <message>
        <source>Permissions denied to access %1</source>
        <translation>Permissão negada para acessar %1</translation>
    </message>
    <message>
        <source>Unsupported characters in path. Book may not get generated</source>
        <translation>Caracteres não suportados no caminho. O livro pode não ser gerado</translation>
    </message>
    <message>
        <source>%1 should exist</source>
        <translation>%1 deve existir</translation>
    </message>
    <message>
        <source>Invalid color!</source>
        <translation>Cor inválida!</translation>
    </message>
    <message>
        <source>Please specify a cover image</source>
        <translation>Especifique uma imagem de capa</translation>
    </message>
    <message>
        <source>Author is mandatory!</source>
        <translation>O autor é obrigatório!</translation>
    </message>
    <message>
        <source>Title is mandatory!</source>
        <translation>O título é obrigatório!</translation>
    </message>
    <message>
        <source>Choose Cover image</source>
        <translation>Escolher imagem de capa</translation>
    </message>
    <message>
        <source>Choose HTML TOC</source>
        <translation>Escolher sumário HTML</translation>
    </message>
    <message>
        <source>Select Folder for Comic</source>
        <translation>Selecionar pasta para o quadrinho</translation>
    </message>
    <message>
        <source>WARNING : Border Styles will work only with pages created with %1</source>
        <translation>AVISO: os estilos de borda só funcionarão com páginas criadas com o %1</translation>
    </message>
    <message>
        <source>Cover Image is mandatory. You can change the cover image later if you prefer.</source>
        <translation>A imagem de capa é obrigatória. Se preferir, você pode alterá-la depois.</translation>
    </message>
</context>
<context>
    <name>NewBookWizard</name>
    <message>
        <source>Go Back</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Start Adding Pages</source>
        <translation>Começar a adicionar páginas</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel ?</source>
        <translation>Tem certeza de que deseja cancelar?</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>WizardPage</source>
        <translation>Página do assistente</translation>
    </message>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>Qual é o idioma do seu livro?</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Please select language of the book</source>
        <translation>Selecione o idioma do livro</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglês</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemão</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Francês</translation>
    </message>
    <message>
        <source>Italian</source>
        <translation>Italiano</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Espanhol</translation>
    </message>
    <message>
        <source>Chinese</source>
        <translation>Chinês</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japonês</translation>
    </message>
    <message>
        <source>Portugese</source>
        <translation>Português</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russo</translation>
    </message>
    <message>
        <source>Afrikaans</source>
        <translation>Africâner</translation>
    </message>
    <message>
        <source>Alsatian</source>
        <translation>Alsaciano</translation>
    </message>
    <message>
        <source>Bokmål Norwegian</source>
        <translation>Norueguês (bokmål)</translation>
    </message>
    <message>
        <source>Breton</source>
        <translation>Bretão</translation>
    </message>
    <message>
        <source>Cornish</source>
        <translation>Córnico</translation>
    </message>
    <message>
        <source>Corsican</source>
        <translation>Corso</translation>
    </message>
    <message>
        <source>Danish</source>
        <translation>Dinamarquês</translation>
    </message>
    <message>
        <source>Dutch</source>
        <translation>Holandês</translation>
    </message>
    <message>
        <source>Finnish</source>
        <translation>Finlandês</translation>
    </message>
    <message>
        <source>Frisian</source>
        <translation>Frísio</translation>
    </message>
    <message>
        <source>Northern Frisian</source>
        <translation>Frísio setentrional</translation>
    </message>
    <message>
        <source>Eastern Frisian</source>
        <translation>Frísio oriental</translation>
    </message>
    <message>
        <source>Irish</source>
        <translation>Irlandês</translation>
    </message>
    <message>
        <source>Luxembourgish</source>
        <translation>Luxemburguês</translation>
    </message>
    <message>
        <source>Manx</source>
        <translation>Manês</translation>
    </message>
    <message>
        <source>Norwegian</source>
        <translation>Norueguês</translation>
    </message>
    <message>
        <source>Nynorsk Norwegian</source>
        <translation>Norueguês (nynorsk)</translation>
    </message>
    <message>
        <source>Provençal</source>
        <translation>Provençal</translation>
    </message>
    <message>
        <source>Romansh</source>
        <translation>Romanche</translation>
    </message>
    <message>
        <source>Scots</source>
        <translation>Escocês</translation>
    </message>
    <message>
        <source>Scottish Gaelic</source>
        <translation>Gaélico escocês</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Sueco</translation>
    </message>
    <message>
        <source>Icelandic</source>
        <translation>Islandês</translation>
    </message>
    <message>
        <source>Welsh</source>
        <translation>Galês</translation>
    </message>
    <message>
        <source>Would you like to create Vellor Panel View ?</source>
        <translation>Deseja criar o Vellor Panel View?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>(Recommended) </source>
        <translation>(Recomendado) </translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>What is the orientation of your book ?</source>
        <translation>Qual é a orientação do seu livro?</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisagem</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Desbloqueado</translation>
    </message>
    <message>
        <source>What is the page turn direction of your book ?</source>
        <translation>Qual é a direção de virada de página do seu livro?</translation>
    </message>
    <message>
        <source>Left-to-Right</source>
        <translation>Da esquerda para a direita</translation>
    </message>
    <message>
        <source>Right-to-Left</source>
        <translation>Da direita para a esquerda</translation>
    </message>
    <message>
        <source>What is the canvas size of your book (original resolution) ?</source>
        <translation>Qual é o tamanho da tela do seu livro (resolução original)?</translation>
    </message>
    <message>
        <source>w:</source>
        <translation>l:</translation>
    </message>
    <message>
        <source>px</source>
        <translation>px</translation>
    </message>
    <message>
        <source>h:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Criar um novo livro</translation>
    </message>
    <message>
        <source>Panel Selection</source>
        <translation>Seleção de quadros</translation>
    </message>
    <message>
        <source>Panelora will use language of your book to recommend various book settings</source>
        <translation>O Panelora usará o idioma do seu livro para recomendar várias configurações do livro</translation>
    </message>
    <message>
        <source>For page turn direction, select Left-to-Right or Right-to-Left based on the page turn used for language of your book</source>
        <translation>Para a direção de virada de página, selecione Da esquerda para a direita ou Da direita para a esquerda conforme o sentido de leitura do idioma do seu livro</translation>
    </message>
    <message>
        <source>Original resolution size reflects the full dimensions of the image. The default values are width: 800 px, height: 1280 px. &lt;br/&gt;The maximum value permitted for either setting is 1280 px. If the image dimensions are wider or taller than 1280 px, please enter scaled down values in correct aspect ratio of your images. Vellor will maintain aspect ratio for your book based on values you enter.</source>
        <translation>O tamanho da resolução original reflete as dimensões completas da imagem. Os valores padrão são largura: 800 px, altura: 1280 px. &lt;br/&gt;O valor máximo permitido para qualquer uma das configurações é 1280 px. Se as imagens tiverem mais de 1280 px de largura ou de altura, insira valores reduzidos na proporção correta das suas imagens. O Vellor manterá a proporção do seu livro com base nos valores informados.</translation>
    </message>
</context>
<context>
    <name>SideBarWidget</name>
    <message>
        <source>Form</source>
        <translation>Formulário</translation>
    </message>
</context>
</TS>
