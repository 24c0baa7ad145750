<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Panelora</source>
        <translation>Sobre o Panelora</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>From revision:</source>
        <translation>Revisão:</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>Version: </source>
        <translation>Versão: </translation>
    </message>
    <message>
        <source>From revision: </source>
        <translation>Revisão: </translation>
    </message>
</context>
<context>
    <name>BookController</name>
    <message>
        <source>The book has been modified.</source>
        <translation>O livro foi modificado.</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translation>Deseja salvar as alterações?</translation>
    </message>
    <message>
        <source>The book could not be saved. Your changes are kept in the editor; check that the book folder %1 can be written and save again.</source>
        <translation>Não foi possível salvar o livro. As alterações continuam no editor; verifique se a pasta do livro %1 pode ser escrita e salve de novo.</translation>
    </message>
    <message>
        <source>Export As TZ7</source>
        <translation>Exportar como TZ7</translation>
    </message>
    <message>
        <source>Ebooks (*.zeno)</source>
        <translation>Livros eletrônicos (*.zeno)</translation>
    </message>
    <message>
        <source>Validation</source>
        <translation>Validação</translation>
    </message>
    <message>
        <source>Validating Book ...</source>
        <translation>Validando o livro ...</translation>
    </message>
    <message>
        <source>The book could not be saved, so it was not built.</source>
        <translation>Não foi possível salvar o livro, por isso não foi gerado.</translation>
    </message>
    <message>
        <source>Please Wait.. Generating Book..</source>
        <translation>Asalve... Gerando o livro...</translation>
    </message>
    <message>
        <source>Cover image could not be scaled or copied!</source>
        <translation>Não foi possível redimensionar ou copiar a imagem da capa!</translation>
    </message>
    <message>
        <source>Open Book</source>
        <translation>Abrir livro</translation>
    </message>
    <message>
        <source>Opening %1 ...</source>
        <translation>Abrindo %1 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Unsupported characters in path. Book may not get generated</source>
        <translation>Caracteres não suportados no caminho. O livro pode não ser gerado</translation>
    </message>
    <message>
        <source>Unknown book type. Do you want to open this book as a COMIC?</source>
        <translation>Tipo de livro desconhecido. Deseja abrir este livro como QUADRINHOS?</translation>
    </message>
    <message>
        <source>Could not open Book %1.</source>
        <translation>Não foi possível abrir o livro %1.</translation>
    </message>
    <message>
        <source>OPF Files (*.opf *.epub *.zeno)</source>
        <translation>Arquivos OPF (*.opf *.epub *.zeno)</translation>
    </message>
    <message numerus="yes">
        <source>Validation found %n finding(s):</source>
        <translation>
            <numerusform>A validação encontrou %n ocorrência:</numerusform>
            <numerusform>A validação encontrou %n ocorrências:</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>The book %1 is open in another copy of PX2 (process %2 on %3). Close it there, then open it here.</source>
        <translation>O livro %1 está aberto em outra cópia do PX2 (processo %2 em %3). Feche-o lá e depois abra-o aqui.</translation>
    </message>
    <message>
        <source>The book&apos;s package %1 was changed on disk since it was opened, by another program or another copy of PX2.</source>
        <translation>O pacote %1 do livro foi alterado no disco desde que foi aberto, por outro programa ou outra cópia do PX2.</translation>
    </message>
    <message>
        <source>Save anyway and write over it? What the other program saved there is lost.</source>
        <translation>Salvar mesmo assim e substituí-lo? O que o outro programa salvou lá será perdido.</translation>
    </message>
    <message>
        <source>The book %1 cannot be marked as open in PX2: %2 is not a mark of PX2 that this user can use (it is a link, a folder, a special file or another user&apos;s unreadable file). If no other copy of PX2 has the book open, remove it, then open the book.</source>
        <translation>O livro %1 não pode ser marcado como aberto no PX2: %2 não é uma marca do PX2 que este usuário possa usar (é um link, uma pasta, um arquivo especial ou um arquivo ilegível de outro usuário). Se nenhuma outra cópia do PX2 estiver com o livro aberto, remova-o e depois abra o livro.</translation>
    </message>
    <message>
        <source>These files of the book were changed on disk since it was opened, by another program or another copy of PX2:
%1</source>
        <translation>Estes arquivos do livro foram alterados no disco desde que ele foi aberto, por outro programa ou outra cópia do PX2:
%1</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is a link that leads outside the book folder %2; remove the link and build again.</source>
        <translation>O livro não foi gerado: %1, onde fica o livro gerado, é uma ligação que leva para fora da pasta do livro %2; remova a ligação e gere novamente.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, lies outside the book folder %2.</source>
        <translation>O livro não foi gerado: %1, onde fica o livro gerado, está fora da pasta do livro %2.</translation>
    </message>
    <message>
        <source>These style sheets were changed on disk since the CSS editor read or saved them, by another program or another copy of PX2:
%1</source>
        <translation>Estas folhas de estilo foram alteradas no disco desde que o editor de CSS as leu ou salvou, por outro programa ou outra cópia do PX2:
%1</translation>
    </message>
</context>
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
        <translation>Agora comece a criar a exibição de quadros Vellor. Você pode criar quadros clicando com o botão direito na janela de design</translation>
    </message>
    <message>
        <source>Book Manager</source>
        <translation>Gerenciador do livro</translation>
    </message>
    <message>
        <source>Add Page</source>
        <translation>Adicionar página</translation>
    </message>
    <message>
        <source>Delete Page</source>
        <translation>Excluir página</translation>
    </message>
    <message>
        <source>Ctrl+Backspace</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Backspace</translation>
    </message>
    <message>
        <source>Book Settings</source>
        <translation>Configurações do livro</translation>
    </message>
    <message>
        <source>Book Setting</source>
        <translation>Configuração do livro</translation>
    </message>
    <message>
        <source>Page Settings</source>
        <translation>Configurações da página</translation>
    </message>
    <message>
        <source>Page Setting</source>
        <translation>Configuração da página</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livro</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Exibição em lista</translation>
    </message>
    <message>
        <source>Icon View</source>
        <translation>Exibição em ícones</translation>
    </message>
    <message>
        <source>Ctrl+I</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+I</translation>
    </message>
    <message>
        <source>Add Custom Pages</source>
        <translation>Adicionar páginas personalizadas</translation>
    </message>
    <message>
        <source>Add Blank Page</source>
        <translation>Adicionar página em branco</translation>
    </message>
    <message>
        <source>Ctrl+Shift+B</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+B</translation>
    </message>
    <message>
        <source>MetaData</source>
        <translation>Metadados</translation>
    </message>
    <message>
        <source>MetaData Settings</source>
        <translation>Configurações de metadados</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Configurações de detecção de quadros</translation>
    </message>
    <message>
        <source>Double Page Spread</source>
        <translation>Página dupla</translation>
    </message>
    <message>
        <source>Set DPS</source>
        <translation>Definir página dupla</translation>
    </message>
    <message>
        <source>Facing Pages</source>
        <translation>Páginas opostas</translation>
    </message>
    <message>
        <source>Set Facing Pages</source>
        <translation>Definir páginas opostas</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Set All Double Page Spread</source>
        <translation>Definir todas como página dupla</translation>
    </message>
    <message>
        <source>Set All Facing Pages</source>
        <translation>Definir todas como páginas opostas</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Adding Pages...</source>
        <translation>Adicionando páginas...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Table of Contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Cover image could not be copied!</source>
        <translation>Não foi possível copiar a imagem da capa!</translation>
    </message>
    <message>
        <source>Table of contents page could not be copied!</source>
        <translation>Não foi possível copiar a página do índice!</translation>
    </message>
    <message>
        <source>Table of Contents is not created by %1. This will override any changes you make. Do you want to continue ?</source>
        <translation>O índice não foi criado com o %1. Todas as alterações que fizer serão substituídas. Deseja continuar?</translation>
    </message>
    <message>
        <source>These images could not be written into the book (is the disk full?), so their pages were not added:
%1</source>
        <translation>Estas imagens não puderam ser gravadas no livro (o disco está cheio?), por isso as suas páginas não foram adicionadas:
%1</translation>
    </message>
    <message>
        <source>The names of these images are too long for the file system of the book folder, so their pages were not added (rename the images, shorter, and add them again):
%1</source>
        <translation>Os nomes destas imagens são demasiado longos para o sistema de ficheiros da pasta do livro, por isso as suas páginas não foram adicionadas (dê às imagens nomes mais curtos e adicione-as novamente):
%1</translation>
    </message>
</context>
<context>
    <name>BookMetadata</name>
    <message>
        <source>Comic Book</source>
        <translation>Quadrinhos</translation>
    </message>
    <message>
        <source>Childrens Book</source>
        <translation>Livro infantil</translation>
    </message>
    <message>
        <source>Book</source>
        <translation>Livro</translation>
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
    <name>BookPath</name>
    <message>
        <source>Refused to change %1: it lies outside the book folder %2, or a link leads there</source>
        <translation>Alteração de %1 recusada: está fora da pasta do livro %2, ou uma ligação leva para lá</translation>
    </message>
</context>
<context>
    <name>CSSEditingDialog</name>
    <message>
        <source>CSS Editor</source>
        <translation>Editor de CSS</translation>
    </message>
    <message>
        <source>Save All</source>
        <translation>Salvar tudo</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>These style sheets could not be saved; your edits are still here:
%1</source>
        <translation>Não foi possível guardar estas folhas de estilo; as suas alterações continuam aqui:
%1</translation>
    </message>
</context>
<context>
    <name>ComicDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Moldura</translation>
    </message>
    <message>
        <source>DetectPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Detectar quadros automaticamente</translation>
    </message>
    <message>
        <source>Auto Detect Panes</source>
        <translation>Detectar quadros automaticamente</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>NextPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Quadro seguinte</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Quadro seguinte</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Quadro anterior</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Quadro anterior</translation>
    </message>
    <message>
        <source>PaneDetectionSettings</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Configurações de detecção de quadros</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Configurações de detecção de quadros</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>SortPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Ordenar quadros</translation>
    </message>
    <message>
        <source>Sort Panels</source>
        <translation>Ordenar quadros</translation>
    </message>
    <message>
        <source>DragTapTarget</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Arrastar zona de toque</translation>
    </message>
    <message>
        <source>Drag Tap Target</source>
        <translation>Arrastar zona de toque</translation>
    </message>
    <message>
        <source>PanelViewAutoAdjust</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Ajuste automático da exibição de quadros</translation>
    </message>
    <message>
        <source>Panel View Auto Adjust</source>
        <translation>Ajuste automático da exibição de quadros</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Mostrar/ocultar propriedades</translation>
    </message>
    <message>
        <source>Edit Panel</source>
        <translation>Editar quadro</translation>
    </message>
    <message>
        <source>Set Magnification Factor</source>
        <translation>Definir fator de ampliação</translation>
    </message>
    <message>
        <source>Show Panel</source>
        <translation>Mostrar quadro</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Editar CSS</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Comic Toolbar</source>
        <translation>Barra de ferramentas de quadrinhos</translation>
    </message>
    <message>
        <source>This page was not created using %1, so doing Panel Detection will lose all information except the image.</source>
        <translation>Esta página não foi criada com o %1, por isso a detecção de quadros perderá toda a informação exceto a imagem.</translation>
    </message>
    <message>
        <source>Do you want to continue?</source>
        <translation>Deseja continuar?</translation>
    </message>
    <message>
        <source>Panel detection has already been done on this page.</source>
        <translation>A detecção de quadros já foi feita nesta página.</translation>
    </message>
    <message>
        <source>Do you want discard all these?</source>
        <translation>Deseja descartar tudo isto?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Detectando quadros...</translation>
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
    <name>ConsoleDock</name>
    <message>
        <source>Console</source>
        <translation>Console</translation>
    </message>
</context>
<context>
    <name>DeleteConfirmationBox</name>
    <message>
        <source>Delete Confirmation</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>Are you sure you want to remove ?</source>
        <translation>Tem certeza de que deseja remover?</translation>
    </message>
    <message>
        <source>Delete File Permanently</source>
        <translation>Excluir o arquivo definitivamente</translation>
    </message>
</context>
<context>
    <name>DontShowAgainDialog</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Não mostrar novamente</translation>
    </message>
</context>
<context>
    <name>EPub</name>
    <message>
        <source>Unable to open container.xml</source>
        <translation>Não é possível abrir container.xml</translation>
    </message>
    <message>
        <source>OPF file NOT found in %1</source>
        <translation>Arquivo OPF NÃO encontrado em %1</translation>
    </message>
</context>
<context>
    <name>EPubImporter</name>
    <message>
        <source>Unable to open epub file.%1</source>
        <translation>Não é possível abrir o arquivo EPUB.%1</translation>
    </message>
    <message>
        <source>Files successfuly extracted to %1</source>
        <translation>Arquivos extraídos com sucesso para %1</translation>
    </message>
</context>
<context>
    <name>FileBrowserTree</name>
    <message>
        <source>Book</source>
        <translation>Livro</translation>
    </message>
</context>
<context>
    <name>FileSelectWidget</name>
    <message>
        <source>Browse</source>
        <translation>Procurar</translation>
    </message>
</context>
<context>
    <name>FixedLayoutBookOPFValidator</name>
    <message>
        <source>Warning: %1 not found!</source>
        <translation>Aviso: %1 não encontrado!</translation>
    </message>
    <message>
        <source>%1 is set to %2</source>
        <translation>%1 está definido como %2</translation>
    </message>
    <message>
        <source>Error: %1 not found!</source>
        <translation>Erro: %1 não encontrado!</translation>
    </message>
    <message>
        <source>Error: Not a Fixed Layout Book</source>
        <translation>Erro: não é um livro de paginação fixa</translation>
    </message>
</context>
<context>
    <name>FontManagerDockWidget</name>
    <message>
        <source>Font Manager</source>
        <translation>Gerenciador de fontes</translation>
    </message>
    <message>
        <source>Font face</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Fallback Font</source>
        <translation>Fonte alternativa</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Refresh list of fonts embedded in the book</source>
        <translation>Atualizar a lista de fontes incorporadas no livro</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Aplicar alterações</translation>
    </message>
    <message>
        <source>Font Manager Controls</source>
        <translation>Controles do gerenciador de fontes</translation>
    </message>
    <message>
        <source>No Change</source>
        <translation>Nenhuma alteração</translation>
    </message>
    <message>
        <source>Trying to add invalid font file %1</source>
        <translation>Tentativa de adicionar um arquivo de fonte inválido %1</translation>
    </message>
    <message>
        <source>Refreshing list of fonts ...</source>
        <translation>Atualizando a lista de fontes ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The page %1 did not finish loading; fonts it uses may be missing from the font list</source>
        <translation>A página %1 não acabou de carregar; fontes que usa podem faltar na lista</translation>
    </message>
    <message>
        <source>ERROR: The package document could not be saved</source>
        <translation>ERRO: não foi possível salvar o documento do pacote</translation>
    </message>
    <message>
        <source>ERROR: The style sheet %1 could not be rewritten; it keeps its old text</source>
        <translation>ERRO: não foi possível reescrever a folha de estilo %1; ela mantém o texto anterior</translation>
    </message>
</context>
<context>
    <name>FontSizeController</name>
    <message>
        <source>Font Size (px)</source>
        <translation>Tamanho da fonte (px)</translation>
    </message>
    <message>
        <source>Increase Font Size</source>
        <translation>Aumentar fonte</translation>
    </message>
    <message>
        <source>Decrease Font Size</source>
        <translation>Diminuir fonte</translation>
    </message>
</context>
<context>
    <name>ImageManager</name>
    <message>
        <source>Select an image and click on replace button to replace</source>
        <translation>Selecione uma imagem e clique no botão de substituir para substituí-la</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Substituir imagem</translation>
    </message>
</context>
<context>
    <name>ImageManagerDock</name>
    <message>
        <source>Images (*.%1)</source>
        <translation>Imagens (*.%1)</translation>
    </message>
    <message>
        <source>Choose Image to Replace</source>
        <translation>Escolher a imagem a substituir</translation>
    </message>
    <message>
        <source>This image has different aspect ratio than that of the original image. It may cause problems. Do you still want to continue ?</source>
        <translation>Esta imagem tem uma proporção diferente da imagem original. Pode causar problemas. Deseja continuar mesmo assim?</translation>
    </message>
    <message>
        <source>Can not copy selected file to new location. Image replace failed.</source>
        <translation>Não é possível copiar o arquivo escolhido para o novo local. A substituição da imagem falhou.</translation>
    </message>
    <message>
        <source>Image Manager</source>
        <translation>Gerenciador de imagens</translation>
    </message>
    <message>
        <source>Select an image and click on replace button to replace</source>
        <translation>Selecione uma imagem e clique no botão de substituir para substituí-la</translation>
    </message>
    <message>
        <source>Replace Image</source>
        <translation>Substituir imagem</translation>
    </message>
</context>
<context>
    <name>ImageUtils</name>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)</translation>
    </message>
    <message>
        <source>Images (*.png *.jpg *.jpeg *.bmp)</source>
        <translation>Imagens (*.png *.jpg *.jpeg *.bmp)</translation>
    </message>
</context>
<context>
    <name>KidsBookDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Moldura</translation>
    </message>
    <message>
        <source>ToggleTapTargetVisibility</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Mostrar ou ocultar a zona de toque na ampliação</translation>
    </message>
    <message>
        <source>Toggle tap target visibility when magnified</source>
        <translation>Mostrar ou ocultar a zona de toque na ampliação</translation>
    </message>
    <message>
        <source>Edit CSS</source>
        <translation>Editar CSS</translation>
    </message>
    <message>
        <source>Ctrl+Shift+H</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Show/Hide Properties</source>
        <translation>Mostrar/ocultar propriedades</translation>
    </message>
    <message>
        <source>baseTextToPopup</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Converter texto em janela pop-up</translation>
    </message>
    <message>
        <source>Convert text to popup</source>
        <translation>Converter texto em janela pop-up</translation>
    </message>
    <message>
        <source>Ctrl+P</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <source>Kid&apos;s Book Toolbar</source>
        <translation>Barra de ferramentas de livro infantil</translation>
    </message>
</context>
<context>
    <name>MagFactorDialog</name>
    <message>
        <source>Set Magnification</source>
        <translation>Definir ampliação</translation>
    </message>
    <message>
        <source>Pane Magnification Level</source>
        <translation>Nível de ampliação do quadro</translation>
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
        <translation>Pré-visualização HTML</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
    <message>
        <source>Comics</source>
        <translation>Quadrinhos</translation>
    </message>
    <message>
        <source>Device Mode</source>
        <translation>Modo do dispositivo</translation>
    </message>
    <message>
        <source>File Toolbar</source>
        <translation>Barra de ferramentas Arquivo</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Barra de ferramentas Exibir</translation>
    </message>
    <message>
        <source>New Book...</source>
        <translation>Novo livro...</translation>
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
        <translation>Exportar como livro TZ7</translation>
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
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>Build and Preview</source>
        <translation>Gerar e pré-visualizar</translation>
    </message>
    <message>
        <source>Build &amp; Preview</source>
        <translation>Gerar &amp; pré-visualizar</translation>
    </message>
    <message>
        <source>F5</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>F5</translation>
    </message>
    <message>
        <source>Book Manager</source>
        <translation>Gerenciador do livro</translation>
    </message>
    <message>
        <source>Toggle Book Manager</source>
        <translation>Mostrar/ocultar o gerenciador do livro</translation>
    </message>
    <message>
        <source>Toggle Console</source>
        <translation>Mostrar/ocultar o console</translation>
    </message>
    <message>
        <source>Html View</source>
        <translation>Exibição HTML</translation>
    </message>
    <message>
        <source>Show/Hide Html View</source>
        <translation>Mostrar/ocultar a exibição HTML</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Show/Hide Preview</source>
        <translation>Mostrar/ocultar a pré-visualização</translation>
    </message>
    <message>
        <source>viewPortrait</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Exibição retrato</translation>
    </message>
    <message>
        <source>Portrait View</source>
        <translation>Exibição retrato</translation>
    </message>
    <message>
        <source>viewLandscape</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Exibição paisagem</translation>
    </message>
    <message>
        <source>Landscape View</source>
        <translation>Exibição paisagem</translation>
    </message>
    <message>
        <source>PreviousPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Quadro anterior</translation>
    </message>
    <message>
        <source>Previous Panel</source>
        <translation>Quadro anterior</translation>
    </message>
    <message>
        <source>Ctrl+Left</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Left</translation>
    </message>
    <message>
        <source>NextPane</source>
        <extracomment>Shown only where the tool bar has no room for the icon; the tool tip says what it does</extracomment>
        <translation>Quadro seguinte</translation>
    </message>
    <message>
        <source>Next Panel</source>
        <translation>Quadro seguinte</translation>
    </message>
    <message>
        <source>Ctrl+Right</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Right</translation>
    </message>
    <message>
        <source>Panel Detection Settings</source>
        <translation>Configurações de detecção de quadros</translation>
    </message>
    <message>
        <source>Detect Vellor Panels in all Pages</source>
        <translation>Detectar quadros Vellor em todas as páginas</translation>
    </message>
    <message>
        <source>Ctrl+Shift+D</source>
        <extracomment>Keyboard shortcut in Qt&apos;s portable form: key names stay in English (Ctrl, Shift, Alt)</extracomment>
        <translation>Ctrl+Shift+D</translation>
    </message>
    <message>
        <source>Add Embedded Font</source>
        <translation>Adicionar fonte incorporada</translation>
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
        <translation>Sobre o Panelora</translation>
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
        <translation>Sobre o %1</translation>
    </message>
    <message>
        <source>This feature is yet to be implemented</source>
        <translation>Esta funcionalidade ainda não está disponível</translation>
    </message>
    <message>
        <source>Detecting panels will remove all existing Vellor Panels across the book. Do you wish to proceed?</source>
        <translation>A detecção de quadros removerá todos os quadros Vellor existentes no livro. Deseja continuar?</translation>
    </message>
    <message>
        <source>Detecting Panels...</source>
        <translation>Detectando quadros...</translation>
    </message>
    <message>
        <source>%1 - %2 Feedback</source>
        <translation>%1 - Comentários sobre %2</translation>
    </message>
    <message>
        <source>Creator : %1 

 &lt;&lt;Incase of reporting an issue, Please add steps on how to reproduce them. Attaching Logs [ found @ %2] and screenshots would be alot helpful.&gt;&gt;</source>
        <translation>Autor: %1 

 &lt;&lt;Ao comunicar um problema, indique os passos para o reproduzir. Os registros [ em %2 ] e capturas de tela serão muito úteis.&gt;&gt;</translation>
    </message>
    <message>
        <source>Font Files (*.ttf *.otf);;All Files (*)</source>
        <translation>Arquivos de fonte (*.ttf *.otf);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The user guide %1 is not installed with this copy of PX2.</source>
        <translation>O guia do usuário %1 não está instalado com esta cópia do PX2.</translation>
    </message>
    <message>
        <source>The user guide %1 could not be opened: no program on this computer opens PDF files.</source>
        <translation>Não foi possível abrir o guia do usuário %1: nenhum programa deste computador abre arquivos PDF.</translation>
    </message>
</context>
<context>
    <name>MangaDesignView</name>
    <message>
        <source>Frame</source>
        <translation>Moldura</translation>
    </message>
    <message>
        <source>Manga Toolbar</source>
        <translation>Barra de ferramentas de manga</translation>
    </message>
</context>
<context>
    <name>MetaDataPage</name>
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
    <message>
        <source>The folder name %1 is longer than %2 bytes; no such folder can be made.</source>
        <translation>O nome de pasta %1 tem mais de %2 bytes; essa pasta não pode ser criada.</translation>
    </message>
    <message>
        <source>The title is too long to name the book&apos;s folder and file: shorten it to at most %1 bytes (it has %2).</source>
        <translation>O título é longo demais para nomear a pasta e o arquivo do livro: encurte-o para no máximo %1 bytes (ele tem %2).</translation>
    </message>
</context>
<context>
    <name>NcxDocument</name>
    <message>
        <source>The table of contents %1 is larger than %2 MB, more than that of a book may be: it is neither read nor written.</source>
        <translation>O sumário %1 tem mais de %2 MB, mais do que o de um livro pode ter: não é lido nem gravado.</translation>
    </message>
    <message>
        <source>The table of contents %1 has an element with more than %2 attributes, more than the table of contents of a book may have: it is neither read nor written.</source>
        <translation>O sumário %1 tem um elemento com mais de %2 atributos, mais do que o de um livro pode ter: não é lido nem gravado.</translation>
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
    <name>OPFDocument</name>
    <message>
        <source>OPF parse error: %1 on line %2 at column %3</source>
        <translation>Erro de análise do OPF: %1 na linha %2, coluna %3</translation>
    </message>
    <message>
        <source>The package %1 is larger than %2 MB, more than the package of a book may be: it is not opened.</source>
        <translation>O pacote %1 tem mais de %2 MB, mais do que o pacote de um livro pode ter: não é aberto.</translation>
    </message>
    <message>
        <source>The package %1 has an element with more than %2 attributes, more than the package of a book may have: it is not opened.</source>
        <translation>O pacote %1 tem um elemento com mais de %2 atributos, mais do que o pacote de um livro pode ter: não é aberto.</translation>
    </message>
</context>
<context>
    <name>OpenBookThread</name>
    <message>
        <source>Could not open Book %1. Valid OPF not found.</source>
        <translation>Não foi possível abrir o livro %1. Não foi encontrado um OPF válido.</translation>
    </message>
    <message>
        <source>%1 was unpacked into %2; changes are saved there, not in the book file.</source>
        <translation>%1 foi descompactado em %2; as alterações são salvas lá, não no arquivo do livro.</translation>
    </message>
    <message>
        <source>An earlier unpacked copy of this book is in %1; to go on with the changes made there, open %2.</source>
        <translation>Uma cópia descompactada anterior deste livro está em %1; para continuar com as alterações feitas lá, abra %2.</translation>
    </message>
    <message>
        <source>Could not open Book %1: there is not enough memory.</source>
        <translation>Não foi possível abrir o livro %1: não há memória suficiente.</translation>
    </message>
    <message>
        <source>Could not open Book %1: an unexpected error stopped the open.</source>
        <translation>Não foi possível abrir o livro %1: um erro inesperado interrompeu a abertura.</translation>
    </message>
</context>
<context>
    <name>PageToolbar</name>
    <message>
        <source>Page Toolbar</source>
        <translation>Barra de ferramentas de página</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Page Property</source>
        <translation>Propriedade da página</translation>
    </message>
    <message>
        <source>Edit to change page order</source>
        <translation>Editar para alterar a ordem das páginas</translation>
    </message>
    <message>
        <source>Edit to change page name in NCX</source>
        <translation>Editar para alterar o nome da página no NCX</translation>
    </message>
    <message>
        <source>Select to change page properties in Spine</source>
        <translation>Selecionar para alterar as propriedades da página no spine</translation>
    </message>
    <message>
        <source>Default Page</source>
        <translation>Página padrão</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Página oposta esquerda</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Página oposta direita</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Página dupla - esquerda</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Página dupla - direita</translation>
    </message>
</context>
<context>
    <name>PaneDetectionSettingsDialog</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Override Book level setting</source>
        <translation>Substituir a configuração do livro</translation>
    </message>
    <message>
        <source>Background Color:</source>
        <translation>Cor de fundo:</translation>
    </message>
    <message>
        <source>Exclude from Panel Detection</source>
        <translation>Excluir da detecção de quadros</translation>
    </message>
    <message>
        <source>Left Margin:</source>
        <translation>Margem esquerda:</translation>
    </message>
    <message>
        <source> px</source>
        <translation> px</translation>
    </message>
    <message>
        <source>Right Margin</source>
        <translation>Margem direita</translation>
    </message>
    <message>
        <source>Top Margin</source>
        <translation>Margem superior</translation>
    </message>
    <message>
        <source>Bottom Margin</source>
        <translation>Margem inferior</translation>
    </message>
    <message>
        <source>Merge Overlapping  Rectangles</source>
        <translation>Unir retângulos sobrepostos</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pré-visualização</translation>
    </message>
    <message>
        <source>Page:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>PanelManagerDock</name>
    <message>
        <source>Panel Manager</source>
        <translation>Gerenciador de quadros</translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Excluir quadro</translation>
    </message>
    <message>
        <source>Delete All Panels</source>
        <translation>Excluir todos os quadros</translation>
    </message>
    <message>
        <source>Panel Manager Controls</source>
        <translation>Controles do gerenciador de quadros</translation>
    </message>
</context>
<context>
    <name>PanelManagerTree</name>
    <message>
        <source>Delete Panel View and Text</source>
        <translation>Excluir exibição de quadro e texto</translation>
    </message>
    <message>
        <source>Panel Number :</source>
        <translation>Número do quadro: </translation>
    </message>
    <message>
        <source>Delete Panel</source>
        <translation>Excluir quadro</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all the panes?</source>
        <translation>Tem certeza de que deseja excluir todos os quadros?</translation>
    </message>
    <message>
        <source>Delete All Panes</source>
        <translation>Excluir todos os quadros</translation>
    </message>
</context>
<context>
    <name>PanelSelectionPage</name>
    <message>
        <source>What is the Language of your Book?</source>
        <translation>Qual é o idioma do seu livro?</translation>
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
        <translation>Deseja criar a exibição de quadros Vellor?</translation>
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
    <message>
        <source>%1 to %2 px</source>
        <translation>De %1 a %2 px</translation>
    </message>
    <message>
        <source>Width and height are %1 to %2 px: %3 px became %4 px.</source>
        <translation>Largura e altura vão de %1 a %2 px: %3 px passou a ser %4 px.</translation>
    </message>
</context>
<context>
    <name>PanelToolBar</name>
    <message>
        <source>Panel View:</source>
        <translation>Exibição de quadro:</translation>
    </message>
    <message>
        <source>Active Area:</source>
        <translation>Área ativa:</translation>
    </message>
    <message>
        <source>Panel Toolbar</source>
        <translation>Barra de ferramentas de quadro</translation>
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
        <translation>largura (px):</translation>
    </message>
    <message>
        <source>height (px) :</source>
        <translation>altura (px):</translation>
    </message>
</context>
<context>
    <name>PropertiesDock</name>
    <message>
        <source>Properties</source>
        <translation>Propriedades</translation>
    </message>
    <message>
        <source>Property</source>
        <translation>Propriedade</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nova classe</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Novo estilo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Deletes Current Item</source>
        <translation>Exclui o item atual</translation>
    </message>
    <message>
        <source>Properties Toolbar</source>
        <translation>Barra de ferramentas de propriedades</translation>
    </message>
</context>
<context>
    <name>PropertiesTree</name>
    <message>
        <source>Classes</source>
        <translation>Classes</translation>
    </message>
    <message>
        <source>Styles</source>
        <translation>Estilos</translation>
    </message>
    <message>
        <source>New Class</source>
        <translation>Nova classe</translation>
    </message>
    <message>
        <source>New Style</source>
        <translation>Novo estilo</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>QFileUtils</name>
    <message>
        <source>Error: %1 could not be unpacked: no new folder could be made beside it.</source>
        <translation>Erro: não foi possível descompactar %1: nenhuma pasta nova pôde ser criada ao lado dele.</translation>
    </message>
    <message>
        <source>Error: %1 could not be unpacked completely (%2: %3). The book is not opened.</source>
        <translation>Erro: não foi possível descompactar %1 por completo (%2: %3). O livro não é aberto.</translation>
    </message>
    <message>
        <source>Error: %1 could not be unpacked: it is not a readable zip archive (damaged, or of another kind).</source>
        <translation>Erro: não foi possível descompactar %1: não é um arquivo zip legível (danificado ou de outro tipo).</translation>
    </message>
    <message>
        <source>Error: %1 in %2 is larger than %3 MB, more than the container of a book may be; the book is not opened</source>
        <translation>Erro: %1 em %2 tem mais de %3 MB, mais do que o contêiner de um livro pode ter; o livro não é aberto</translation>
    </message>
    <message>
        <source>Error: %1 in %2 has an element with more than %3 attributes, more than the container of a book may have; the book is not opened</source>
        <translation>Erro: %1 em %2 tem um elemento com mais de %3 atributos, mais do que o contêiner de um livro pode ter; o livro não é aberto</translation>
    </message>
</context>
<context>
    <name>RichTextToolbar</name>
    <message>
        <source>Insert Images</source>
        <translation>Inserir imagens</translation>
    </message>
    <message>
        <source>Image Files (*jpg *.jpeg *.png *.bmp)</source>
        <translation>Arquivos de imagem (*jpg *.jpeg *.png *.bmp)</translation>
    </message>
    <message>
        <source>Rich Text Toolbar</source>
        <translation>Barra de ferramentas de texto formatado</translation>
    </message>
    <message>
        <source>Font Family</source>
        <translation>Família da fonte</translation>
    </message>
    <message>
        <source>Toggle Bold</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>Toggle Italic</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>Toggle Underline</source>
        <translation>Sublinhado</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Insert Image</source>
        <translation>Inserir imagem</translation>
    </message>
    <message>
        <source>Line Height</source>
        <translation>Altura da linha</translation>
    </message>
    <message>
        <source>Letter Spacing</source>
        <translation>Espaçamento entre letras</translation>
    </message>
</context>
<context>
    <name>SearchToolBar</name>
    <message>
        <source>Enter Keyword</source>
        <translation>Digite uma palavra-chave</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Vellor Previewer</source>
        <translation>Vellor Previewer</translation>
    </message>
    <message>
        <source>Vellor Previewer (divivarudodavav*);;All Files (*)</source>
        <translation>Vellor Previewer (divivarudodavav*);;Todos os arquivos (*)</translation>
    </message>
</context>
<context>
    <name>SettingsGeneral</name>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
</context>
<context>
    <name>TOCDialog</name>
    <message>
        <source>Table of Contents</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>All Pages</source>
        <translation>Todas as páginas</translation>
    </message>
    <message>
        <source>Add to Table of Contents</source>
        <translation>Adicionar ao índice</translation>
    </message>
    <message>
        <source>Remove All Items</source>
        <translation>Remover todos os itens</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Remover tudo</translation>
    </message>
    <message>
        <source>Remove this item</source>
        <translation>Remover este item</translation>
    </message>
    <message>
        <source>Promote Item</source>
        <translation>Subir nível do item</translation>
    </message>
    <message>
        <source>Demote Item</source>
        <translation>Descer nível do item</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Remover item</translation>
    </message>
    <message>
        <source>Rename Item</source>
        <translation>Renomear item</translation>
    </message>
</context>
<context>
    <name>TargetDefinitionDialog</name>
    <message>
        <source>Edit Panel View</source>
        <translation>Editar exibição de quadro</translation>
    </message>
</context>
<context>
    <name>UnzipWrapper</name>
    <message>
        <source>Unable to locate File: </source>
        <translation>Não é possível localizar o arquivo: </translation>
    </message>
    <message>
        <source>Refusing to extract %1 outside of %2</source>
        <translation>Recusada a extração de %1 fora de %2</translation>
    </message>
    <message>
        <source>Unable to retrieve File Information: </source>
        <translation>Não é possível obter as informações do arquivo: </translation>
    </message>
    <message>
        <source>Unable to retrieve Open File: </source>
        <translation>Não é possível ler o arquivo aberto: </translation>
    </message>
    <message>
        <source>Unable to write File: </source>
        <translation>Não é possível escrever o arquivo: </translation>
    </message>
    <message>
        <source>Error closing file: </source>
        <translation>Erro ao fechar o arquivo: </translation>
    </message>
    <message>
        <source>Unable to create directory %1 under %2</source>
        <translation>Não é possível criar a pasta %1 em %2</translation>
    </message>
    <message>
        <source>Unable to create directory: </source>
        <translation>Não é possível criar a pasta: </translation>
    </message>
    <message>
        <source>Extracting File %1 failed!</source>
        <translation>A extração do arquivo %1 falhou!</translation>
    </message>
    <message>
        <source>it could not be written; is the disk full?</source>
        <translation>não foi possível gravá-lo; o disco está cheio?</translation>
    </message>
    <message>
        <source>its name is too long for the file system</source>
        <translation>o seu nome é demasiado longo para o sistema de ficheiros</translation>
    </message>
    <message>
        <source>a part of its name is longer than %1 bytes</source>
        <translation>uma parte do nome tem mais de %1 bytes</translation>
    </message>
    <message>
        <source>its name &quot;%1&quot; names a folder, not a file</source>
        <translation>o nome “%1” designa uma pasta, não um arquivo</translation>
    </message>
    <message>
        <source>it is not in the archive</source>
        <translation>não está no arquivo compactado</translation>
    </message>
    <message>
        <source>its name leads outside the book</source>
        <translation>o nome leva para fora do livro</translation>
    </message>
    <message>
        <source>its data in the archive is damaged</source>
        <translation>os dados no arquivo compactado estão danificados</translation>
    </message>
    <message>
        <source>its folder could not be made</source>
        <translation>não foi possível criar a pasta dele</translation>
    </message>
    <message>
        <source>a folder of that name is in the way</source>
        <translation>uma pasta com esse nome está no caminho</translation>
    </message>
    <message>
        <source>the folder could not be made</source>
        <translation>não foi possível criar a pasta</translation>
    </message>
    <message>
        <source>the unpacking was cancelled</source>
        <translation>a descompactação foi cancelada</translation>
    </message>
    <message>
        <source>it is entry number %1; an archive of more than %2 entries is refused</source>
        <translation>é a entrada número %1; um arquivo compactado com mais de %2 entradas é recusado</translation>
    </message>
    <message>
        <source>with it the archive would unpack to %1, more than %2 times its own size of %3</source>
        <translation>com ela o arquivo compactado descompactado ocuparia %1, mais de %2 vezes o seu próprio tamanho de %3</translation>
    </message>
    <message>
        <source>with it the archive would take %1 on the disk, more than the %2 free there</source>
        <translation>com ela o arquivo compactado ocuparia %1 no disco, mais do que os %2 livres ali</translation>
    </message>
    <message>
        <source>entry number %1</source>
        <translation>entrada número %1</translation>
    </message>
</context>
<context>
    <name>ValidationResultDialog</name>
    <message>
        <source>Validation Results</source>
        <translation>Resultados da validação</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Nome do arquivo</translation>
    </message>
</context>
<context>
    <name>Vellor::CSSEditingData</name>
    <message>
        <source>Page Specific CSS</source>
        <translation>CSS específico da página</translation>
    </message>
</context>
<context>
    <name>Vellor::CSSEditingJSB</name>
    <message>
        <source>Read Only CSS File!</source>
        <translation>Arquivo CSS só de leitura!</translation>
    </message>
    <message>
        <source>File inaccessible or does not exist!</source>
        <translation>Arquivo inacessível ou inexistente!</translation>
    </message>
    <message>
        <source>This style sheet lies outside the book folder: it is shown, not changed</source>
        <translation>Esta folha de estilos está fora da pasta do livro: é mostrada, não alterada</translation>
    </message>
    <message>
        <source>The book writes this style sheet anew at every save, from the panel border colour and width of its Book Settings: it is shown, not changed</source>
        <translation>O livro reescreve esta folha de estilos a cada gravação, a partir da cor e da largura da borda dos quadros nas Configurações do livro: é mostrada, não alterada</translation>
    </message>
    <message>
        <source>This is a page&apos;s own style sheet, which the editor writes anew from that page when it is saved: it is shown, not changed. Edit it as Page Specific CSS of its page</source>
        <translation>Esta é a folha de estilos própria de uma página, que o editor reescreve a partir dessa página quando ela é gravada: é mostrada, não alterada. Edite-a como CSS específico da página, na sua página</translation>
    </message>
    <message>
        <source>This style sheet is larger than %1 MB, more than a style sheet of a book may be: it is not read, and it is kept as it is</source>
        <translation>Esta folha de estilo tem mais de %1 MB, mais do que uma folha de estilo de um livro pode ter: não é lida e é mantida como está</translation>
    </message>
</context>
<context>
    <name>Vellor::ComicBook</name>
    <message>
        <source>ERROR: The style sheet %1 could not be written</source>
        <translation>ERRO: não foi possível escrever a folha de estilo %1</translation>
    </message>
</context>
<context>
    <name>Vellor::ComicPage</name>
    <message>
        <source>Panel detection failed: the page image cannot be read %1</source>
        <translation>A detecção de quadros falhou: não é possível ler a imagem da página %1</translation>
    </message>
</context>
<context>
    <name>Vellor::DivivaRudodavav::DivivaRudodavavHelper</name>
    <message>
        <source>Vellor Previewer is not found on your machine. Please visit </source>
        <translation>O Vellor Previewer não foi encontrado no seu computador. Visite </translation>
    </message>
    <message>
        <source>.&lt;br /&gt; If it is installed in another location, please specify it in the Preferences</source>
        <translation>.&lt;br /&gt; Se estiver instalado noutro local, indique-o nas Preferências</translation>
    </message>
</context>
<context>
    <name>Vellor::FixedLayoutBook</name>
    <message>
        <source>The table of contents %1 lies outside the book folder: %2 is used instead</source>
        <translation>O índice %1 está fora da pasta do livro: é usado %2 em seu lugar</translation>
    </message>
    <message>
        <source>WARNING: Invalid Original Resolution</source>
        <translation>AVISO: resolução original inválida</translation>
    </message>
    <message>
        <source>File Not Found : %1</source>
        <translation>Arquivo não encontrado: %1</translation>
    </message>
    <message>
        <source>Page %1 lies outside the book folder and is left out</source>
        <translation>A página %1 está fora da pasta do livro e é omitida</translation>
    </message>
    <message>
        <source>The spine item %1 (%2) is no page and is left out of the pages</source>
        <translation>O item do spine %1 (%2) não é uma página e é omitido das páginas</translation>
    </message>
    <message>
        <source>Refused the style sheet %1: it lies outside the book folder</source>
        <translation>Folha de estilo %1 recusada: está fora da pasta do livro</translation>
    </message>
    <message>
        <source>Refused to delete %1: it lies outside the book folder</source>
        <translation>Recusada a exclusão de %1: está fora da pasta do livro</translation>
    </message>
    <message>
        <source>ERROR: The book could not be saved completely; not written: %1</source>
        <translation>ERRO: não foi possível salvar o livro por completo; não escrito: %1</translation>
    </message>
    <message>
        <source>The table of contents page %1 lies outside the book folder and is not written</source>
        <translation>A página do índice %1 está fora da pasta do livro e não é escrita</translation>
    </message>
    <message>
        <source>ERROR: The font %1 could not be embedded</source>
        <translation>ERRO: não foi possível incorporar a fonte %1</translation>
    </message>
    <message>
        <source>Removed from the table of contents, their pages are no longer in the book: %1</source>
        <translation>Removidos do índice, suas páginas não estão mais no livro: %1</translation>
    </message>
    <message>
        <source>The table of contents was edited by hand and does not list these pages: %1</source>
        <translation>O índice foi editado à mão e não lista estas páginas: %1</translation>
    </message>
    <message>
        <source>The book was not saved: its package %1 was changed on disk by another program. Your changes are kept in the editor.</source>
        <translation>O livro não foi guardado: o seu pacote %1 foi alterado no disco por outro programa. As suas alterações mantêm-se no editor.</translation>
    </message>
    <message>
        <source>The book was not saved: these files of it were changed on disk by another program: %1. Your changes are kept in the editor.</source>
        <translation>O livro não foi salvo: estes arquivos do livro foram alterados no disco por outro programa: %1. Suas alterações continuam no editor.</translation>
    </message>
    <message>
        <source>File %1 could not be deleted: %2</source>
        <translation>Não foi possível excluir o arquivo %1: %2</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MB, more than a page of a book may be: it is left out, and kept as it is</source>
        <translation>A página %1 tem mais de %2 MB, mais do que uma página de um livro pode ter: fica de fora e é mantida como está</translation>
    </message>
    <message>
        <source>The navigation document %1 could not be read, and still leads to the images the new pages show: it is kept as it is (%2)</source>
        <translation>Não foi possível ler o documento de navegação %1, que ainda leva às imagens que as novas páginas mostram: ele é mantido como está (%2)</translation>
    </message>
    <message>
        <source>The font %1 holds %2 bytes, more than the %3 bytes a font of a book may hold: it is not embedded</source>
        <translation>A fonte %1 tem %2 bytes, mais do que os %3 bytes que uma fonte de um livro pode ter: não é incorporada</translation>
    </message>
</context>
<context>
    <name>Vellor::ImageBound</name>
    <message>
        <source>The image %1 is %2 x %3 pixels, more than the %4 million pixels an image of a book may have: it is not read, and it is kept as it is</source>
        <translation>A imagem %1 tem %2 x %3 pixels, mais do que os %4 milhões de pixels que uma imagem de um livro pode ter: não é lida e é mantida como está</translation>
    </message>
    <message>
        <source>The image %1 has %2 bytes, more than the %3 MB an image file of a book may have: it is not read, and it is kept as it is</source>
        <translation>A imagem %1 tem %2 bytes, mais do que os %3 MB que um arquivo de imagem de um livro pode ter: não é lida e é mantida como está</translation>
    </message>
    <message>
        <source>The image %1 is %2 x %3 pixels, longer than the %4 pixels a side of an image of a book may have: it is not read, and it is kept as it is</source>
        <translation>A imagem %1 tem %2 x %3 pixels, mais do que os %4 pixels que um lado de uma imagem de um livro pode ter: não é lida e é mantida como está</translation>
    </message>
    <message>
        <source>The file %1 is not an image the editor can read: it is not read, and it is kept as it is</source>
        <translation>O arquivo %1 não é uma imagem que o editor consiga ler: não é lido e é mantido como está</translation>
    </message>
    <message>
        <source>The image %1 is of a kind (%2) that can hold or link other images of any size, which its header does not bound: it is not read, and it is kept as it is</source>
        <translation>A imagem %1 é de um tipo (%2) que pode conter ou vincular outras imagens de qualquer tamanho, o que seu cabeçalho não limita: não é lida e é mantida como está</translation>
    </message>
    <message>
        <source>The page %1 carries inline an image of %2 x %3 pixels, more than an image of a book may have (%4 million pixels, %5 pixels a side): the page is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>A página %1 traz embutida uma imagem de %2 x %3 pixels, mais do que uma imagem de um livro pode ter (%4 milhões de pixels, %5 pixels por lado): a página não é lida e uma edição dela não é salva, para que nada se perca</translation>
    </message>
    <message>
        <source>The page %1 carries inline an image of a kind (%2) that can hold or link other images of any size, which its header does not bound: the page is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>A página %1 traz embutida uma imagem de um tipo (%2) que pode conter ou vincular outras imagens de qualquer tamanho, o que seu cabeçalho não limita: a página não é lida e uma edição dela não é salva, para que nada se perca</translation>
    </message>
</context>
<context>
    <name>Vellor::ImageFileImporter</name>
    <message>
        <source>the editor cannot read the image</source>
        <translation>o editor não consegue ler a imagem</translation>
    </message>
    <message>
        <source>the image is only %1 x %2 pixels</source>
        <translation>a imagem tem apenas %1 x %2 pixels</translation>
    </message>
    <message>
        <source>page %1 (%2): %3</source>
        <translation>página %1 (%2): %3</translation>
    </message>
</context>
<context>
    <name>Vellor::PDF::PDFImporter</name>
    <message>
        <source>PDF Image Extraction failed</source>
        <translation>A extração de imagens do PDF falhou</translation>
    </message>
</context>
<context>
    <name>Vellor::PDF::PDFToPPMHelper</name>
    <message>
        <source>pdfinfo named no page of %1</source>
        <translation>pdfinfo não indicou nenhuma página de %1</translation>
    </message>
    <message>
        <source>Page %1 of %2 is %3 x %4 points, %5 x %6 pixels at %7 dpi: more than an image of a book may have (%8 million pixels, %9 pixels a side). The page is not imported.</source>
        <translation>A página %1 de %2 tem %3 x %4 pontos, %5 x %6 pixels a %7 dpi: mais do que uma imagem de um livro pode ter (%8 milhões de pixels, %9 pixels por lado). A página não é importada.</translation>
    </message>
</context>
<context>
    <name>Vellor::Page</name>
    <message>
        <source>Failed to save page %1</source>
        <translation>Não foi possível salvar a página %1</translation>
    </message>
    <message>
        <source>The spine lists the image %1: the new page %2 shows it and takes its place</source>
        <translation>O spine lista a imagem %1: a nova página %2 a mostra e toma o seu lugar</translation>
    </message>
    <message>
        <source>Refused the page style sheet %1: it lies outside the book folder</source>
        <translation>Folha de estilo da página %1 recusada: está fora da pasta do livro</translation>
    </message>
    <message>
        <source>WARNING: The page %1 shows no image</source>
        <translation>AVISO: a página %1 não mostra nenhuma imagem</translation>
    </message>
    <message>
        <source>Refused to write %1: it lies outside the book folder</source>
        <translation>Recusada a escrita de %1: está fora da pasta do livro</translation>
    </message>
    <message>
        <source>The page style sheet %1 could not be removed</source>
        <translation>Não foi possível remover a folha de estilo da página %1</translation>
    </message>
    <message>
        <source>The page style sheet %1 could not be written</source>
        <translation>Não foi possível escrever a folha de estilo da página %1</translation>
    </message>
    <message>
        <source>Image file does not exist %1</source>
        <translation>O arquivo de imagem não existe %1</translation>
    </message>
    <message>
        <source>Failed loading %1</source>
        <translation>Falha ao carregar %1</translation>
    </message>
    <message>
        <source>Image scaling failed</source>
        <translation>O redimensionamento da imagem falhou</translation>
    </message>
    <message>
        <source>Image cannot be read %1</source>
        <translation>Não é possível ler a imagem %1</translation>
    </message>
    <message>
        <source>Failed to save scaled image %1</source>
        <translation>Não foi possível salvar a imagem redimensionada %1</translation>
    </message>
    <message>
        <source>Content dropped when the page was saved: %1</source>
        <translation>Conteúdo removido ao salvar a página: %1</translation>
    </message>
    <message>
        <source>The page %1 could not be read whole (its elements are nested too deeply): it was not written, so that nothing of it is lost</source>
        <translation>Não foi possível ler a página %1 por inteiro (os seus elementos estão aninhados a demasiada profundidade): não foi gravada, para que nada dela se perca</translation>
    </message>
    <message>
        <source>The page %1 could not be read whole (its entities grow larger than a page may hold): it is not written, so that nothing of it is lost</source>
        <translation>Não foi possível ler a página %1 por inteiro (as suas entidades crescem mais do que uma página pode conter): não é escrita, para que nada dela se perca</translation>
    </message>
    <message>
        <source>The page %1 nests its elements deeper than %2 levels, more than the editor keeps: its edits are not saved, so that nothing of it is lost</source>
        <translation>A página %1 aninha seus elementos em mais de %2 níveis, mais do que o editor mantém: suas alterações não são salvas, para que nada dela se perca</translation>
    </message>
    <message>
        <source>The page %1 nests its elements deeper than %2 levels, more than the editor keeps: it is shown flattened, and an edit of it cannot be saved</source>
        <translation>A página %1 aninha seus elementos em mais de %2 níveis, mais do que o editor mantém: ela é mostrada achatada, e uma alteração nela não pode ser salva</translation>
    </message>
    <message>
        <source>The page %1 is larger than %2 MB, more than a page of a book may be: it is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>A página %1 tem mais de %2 MB, mais do que uma página de um livro pode ter: não é lida, e uma edição dela não é salva, para que nada dela se perca</translation>
    </message>
    <message>
        <source>Refused the page style sheet %1: it is larger than %2 MB, more than a style sheet of a book may be</source>
        <translation>Folha de estilo da página %1 recusada: tem mais de %2 MB, mais do que uma folha de estilo de um livro pode ter</translation>
    </message>
    <message>
        <source>The page %1 has an element with more than %2 attributes, more than a page of a book may have: it is not read, and an edit of it is not saved, so that nothing of it is lost</source>
        <translation>A página %1 tem um elemento com mais de %2 atributos, mais do que uma página de um livro pode ter: não é lida, e uma edição dela não é salva, para que nada dela se perca</translation>
    </message>
</context>
<context>
    <name>Vellor::TIFF::TIFFConversionHelper</name>
    <message>
        <source>Page %1 of %2 is %3 x %4 pixels: more than an image of a book may have (%5 million pixels, %6 pixels a side). The file is not imported.</source>
        <translation>A página %1 de %2 tem %3 x %4 pixels: mais do que uma imagem de um livro pode ter (%5 milhões de pixels, %6 pixels por lado). O arquivo não é importado.</translation>
    </message>
</context>
<context>
    <name>Vellor::TIFF::TIFFImporter</name>
    <message>
        <source>TIFF Image Extraction failed</source>
        <translation>A extração de imagens do TIFF falhou</translation>
    </message>
</context>
<context>
    <name>Vellor::Update::UpdateManager</name>
    <message>
        <source>An update for %1 is available.</source>
        <translation>Está disponível uma atualização do %1.</translation>
    </message>
    <message>
        <source>Do you want to install this update? You may be prompted to save any open books.</source>
        <translation>Deseja instalar esta atualização? Talvez seja solicitado que você salve os livros abertos.</translation>
    </message>
</context>
<context>
    <name>Vellor::Validator::FixedLayoutBookValidator</name>
    <message>
        <source>Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.</source>
        <translation>Página oposta ou dupla correspondente não encontrada. [ %1 ] volta a ser página simples.</translation>
    </message>
    <message>
        <source>The page image %1 is empty or cannot be read</source>
        <translation>A imagem de página %1 está vazia ou não pode ser lida</translation>
    </message>
    <message>
        <source>Double Page Spread - Left</source>
        <translation>Página dupla - esquerda</translation>
    </message>
    <message>
        <source>Double Page Spread - Right</source>
        <translation>Página dupla - direita</translation>
    </message>
    <message>
        <source>Facing Page Left</source>
        <translation>Página oposta esquerda</translation>
    </message>
    <message>
        <source>Facing Page Right</source>
        <translation>Página oposta direita</translation>
    </message>
    <message>
        <source>%1, Blank Page</source>
        <translation>%1, página em branco</translation>
    </message>
</context>
<context>
    <name>Vellor::Validator::FixedLayoutPageValidator</name>
    <message>
        <source>Validation timed out</source>
        <translation>A validação excedeu o tempo limite</translation>
    </message>
    <message>
        <source>The page could not be loaded for validation</source>
        <translation>Não foi possível carregar a página para validação</translation>
    </message>
</context>
<context>
    <name>Vellor::Voravaziz::VoravazizBuilder</name>
    <message>
        <source>TZ7 Built Successfully.</source>
        <translation>TZ7 gerado com sucesso.</translation>
    </message>
    <message>
        <source>Building TZ7 Failed.</source>
        <translation>A geração do TZ7 falhou.</translation>
    </message>
    <message>
        <source>The converter %1 could not be started (%2). Install it beside %3 or in a folder on the search path (PATH).</source>
        <translation>Não foi possível iniciar o conversor %1 (%2). Instale-o junto de %3 ou numa pasta do caminho de pesquisa (PATH).</translation>
    </message>
    <message>
        <source>The converter stopped abnormally (%1).</source>
        <translation>O conversor parou de forma anormal (%1).</translation>
    </message>
    <message>
        <source>The converter ended with exit code %1.</source>
        <translation>O conversor terminou com o código de saída %1.</translation>
    </message>
    <message>
        <source>The converter wrote no book at %1.</source>
        <translation>O conversor não escreveu nenhum livro em %1.</translation>
    </message>
    <message>
        <source>Couldn&apos;t save file at the specified location. Saved to %1</source>
        <translation>Não foi possível salvar o arquivo no local indicado. Salvo em %1</translation>
    </message>
    <message>
        <source>The book was exported to %1</source>
        <translation>O livro foi exportado para %1</translation>
    </message>
    <message>
        <source>The book was not built: its file name %1 is %2 bytes long, more than the %3 bytes a file name can have.</source>
        <translation>O livro não foi gerado: o nome de arquivo %1 tem %2 bytes, mais que os %3 bytes que um nome de arquivo pode ter.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is a folder. It was left as it is; move or rename it and build again.</source>
        <translation>O livro não foi gerado: %1, onde fica o livro gerado, é uma pasta. Ela foi deixada como está; mova-a ou renomeie-a e gere novamente.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, is not a file. It was left as it is; move or rename it and build again.</source>
        <translation>O livro não foi gerado: %1, onde fica o livro gerado, não é um arquivo. Ele foi deixado como está; mova-o ou renomeie-o e gere novamente.</translation>
    </message>
    <message>
        <source>The book was not built: %1, where the built book goes, leads outside the book folder (%2).</source>
        <translation>O livro não foi gerado: %1, onde fica o livro gerado, leva para fora da pasta do livro (%2).</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>nenhum nome livre</translation>
    </message>
    <message>
        <source>The book was not built: no scratch file could be made in %1 (%2).</source>
        <translation>O livro não foi gerado: não foi possível criar um arquivo temporário em %1 (%2).</translation>
    </message>
    <message>
        <source>The built book could not be put in place at %1 (%2).</source>
        <translation>Não foi possível colocar o livro gerado em %1 (%2).</translation>
    </message>
    <message>
        <source>Output: %1</source>
        <translation>Saída: %1</translation>
    </message>
</context>
<context>
    <name>WelcomeScreen</name>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Open an existing Book</source>
        <translation>Abrir um livro existente</translation>
    </message>
    <message>
        <source>Create a New Book</source>
        <translation>Criar um livro novo</translation>
    </message>
</context>
<context>
    <name>Zeno</name>
    <message>
        <source>Internal Error: %1</source>
        <translation>Erro interno: %1</translation>
    </message>
    <message>
        <source>Error: Source Not Found in %1</source>
        <translation>Erro: origem não encontrada em %1</translation>
    </message>
    <message>
        <source>Error: Source not found!</source>
        <translation>Erro: origem não encontrada!</translation>
    </message>
</context>
<context>
    <name>ZenoImporter</name>
    <message>
        <source>Opening Zeno: </source>
        <translation>Abrindo o Zeno: </translation>
    </message>
    <message>
        <source>Zeno Opened: %1</source>
        <translation>Zeno aberto: %1</translation>
    </message>
</context>
</TS>
