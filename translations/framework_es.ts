<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>compras::TF_Loading</name>
    <message>
        <source>F_Loading</source>
        <translation>F_Loading</translation>
    </message>
    <message>
        <source>Por favor aguarde. Processanando as informações...</source>
        <translation>Por favor espere. Procesando las informaciones...</translation>
    </message>
    <message>
        <source>por favor aguarde</source>
        <translation>por favor espere</translation>
    </message>
</context>
<context>
    <name>compras::TF_Preview</name>
    <message>
        <source>Visualização</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Próxima página</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Ancho de la Página</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Página Entera</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Tamaño Normal</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Ir a página ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>compras::TF_Print_Form</name>
    <message>
        <source>Relatorio</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <source>Exibe o relatório no vídeo</source>
        <translation>Muestra el informe en pantalla</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime o relatório</source>
        <translation>Imprime el informe</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fecha a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
</context>
<context>
    <name>compras::TF_Relatorio_Default</name>
    <message>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
    <message>
        <source>KORVA - Sistemas Corporativos</source>
        <translation>KORVA - Sistemas Corporativos</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>compras::TF_Relatorio_Default5</name>
    <message>
        <source>Visualização</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
    <message>
        <source> KORVA - Sistemas Corporativos</source>
        <translation> KORVA - Sistemas Corporativos</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>compras::framework::FormBase</name>
    <message>
        <source>A conexão com o banco de dados foi perdida e o que esta tela tem a gravar não pôde ser gravado.</source>
        <translation>Se perdió la conexión con la base de datos y lo que esta pantalla tiene para grabar no pudo grabarse.</translation>
    </message>
    <message>
        <source>O que esta tela tem a gravar não pôde ser gravado: outro usuário alterou ou excluiu os mesmos dados.</source>
        <translation>Lo que esta pantalla tiene para grabar no pudo grabarse: otro usuario modificó o eliminó los mismos datos.</translation>
    </message>
    <message>
        <source>Deseja fechar a tela e descartar as alterações não gravadas?</source>
        <translation>¿Desea cerrar la pantalla y descartar los cambios no grabados?</translation>
    </message>
</context>
<context>
    <name>compras::framework::PesquisaBase</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancela</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_Consult_Form5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>En&amp;contrar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Exibir detalhes do item selecionado</source>
        <translation>Mostrar detalles del ítem seleccionado</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir os dados da consulta</source>
        <translation>Imprimir los datos de la consulta</translation>
    </message>
    <message>
        <source>&amp;Gráfico</source>
        <translation>&amp;Gráfico</translation>
    </message>
    <message>
        <source>Exibir o gráfico da consulta</source>
        <translation>Mostrar el gráfico de la consulta</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_DetailGrid2</name>
    <message>
        <source>F_DetailGrid2</source>
        <translation>F_DetailGrid2</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Datos modificados. ¿Desea grabar el registro?</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_DetailGrid5</name>
    <message>
        <source>F_DetailGrid5</source>
        <translation>F_DetailGrid5</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>¿Desea grabar el registro?</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_EntryGrid2</name>
    <message>
        <source>F_EntryGrid2</source>
        <translation>F_EntryGrid2</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edita el registro actual</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de verificación</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Permissões</source>
        <translation>Permisos</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_EntryGrid5</name>
    <message>
        <source>EntryGrid5</source>
        <translation>EntryGrid5</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edita el registro actual</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>En&amp;contra</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Busca</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de verificación</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listado</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_FiltroGlobal</name>
    <message>
        <source>Valor igual a</source>
        <translation>Valor igual a</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Distinto de</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Menor o igual a</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Mayor o igual a</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Ordenación</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Campos disponibles</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterio</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operadores</translation>
    </message>
    <message>
        <source>Igual</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Distinto</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Menor o Igual</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Mayor o Igual</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Abre Paréntesis</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Cierra Paréntesis</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Terminado en</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Añade &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Quita</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>O critério deve ser uma única condição, completa entre parênteses.</source>
        <translation>El criterio debe ser una única condición, completa entre paréntesis.</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
    <message>
        <source>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.</source>
        <translation>Verifique que el CRITERIO DE SELECCIÓN no tenga errores.</translation>
    </message>
    <message>
        <source>Valor:</source>
        <translation>Valor:</translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>¡Seleccione un campo disponible!</translation>
    </message>
    <message>
        <source>Nenhum campo foi selecionado !</source>
        <translation>¡Ningún campo fue seleccionado !</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Valor Inicial</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Valor Final</translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation>¡Fecha Inválida!</translation>
    </message>
    <message>
        <source>Estilo válido : DD/MM/AAAA</source>
        <translation>Estilo válido : DD/MM/AAAA</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation>¡Fecha Inválida!</translation>
    </message>
    <message>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Formato válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el Criterio de Selección!</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_Global_Form</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_Notify</name>
    <message>
        <source>Notificação</source>
        <translation>Notificación</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Enviar Notificação</source>
        <translation>Enviar Notificación</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Assunto</source>
        <translation>Asunto</translation>
    </message>
    <message>
        <source>Selecionar o Assunto</source>
        <translation>Seleccionar el Asunto</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Destinatários</source>
        <translation>Destinatarios</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>Adicionar outro e-mail da entidade</source>
        <translation>Agregar otro e-mail de la entidad</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Anexo</source>
        <translation>Adjunto</translation>
    </message>
    <message>
        <source>Arquivo</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Tamanho</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Anexar Arquivo</source>
        <translation>Adjuntar Archivo</translation>
    </message>
    <message>
        <source>Remover Anexo</source>
        <translation>Quitar Adjunto</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Arquivo &quot; %1&quot; já foi anexado. Por favor verifique.</source>
        <translation>ATENCIÓN: El Archivo &quot; %1&quot; ya fue adjuntado. Por favor verifique.</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message>
        <source>Tipo de Email</source>
        <translation>Tipo de Email</translation>
    </message>
    <message>
        <source>Financeiro</source>
        <translation>Financiero</translation>
    </message>
    <message>
        <source>Compras</source>
        <translation>Compras</translation>
    </message>
    <message>
        <source>Pessoal</source>
        <translation>Personal</translation>
    </message>
    <message>
        <source>Faturamento</source>
        <translation>Facturación</translation>
    </message>
    <message>
        <source>Comercial</source>
        <translation>Comercial</translation>
    </message>
    <message>
        <source>Exportação</source>
        <translation>Exportación</translation>
    </message>
    <message>
        <source>Transferencia de Arquivos</source>
        <translation>Transferencia de Archivos</translation>
    </message>
    <message>
        <source>Todos os arquivos (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>É Necessário Informar uma Mensagem para a Entidade: %1!</source>
        <translation>Es Necesario Informar un Mensaje para la Entidad: %1!</translation>
    </message>
    <message>
        <source>É Necessário Informar o Remetente para a Entidade: %1!</source>
        <translation>Es Necesario Informar el Remitente para la Entidad: %1!</translation>
    </message>
    <message>
        <source>É Necessário Informar o Assunto para a Entidade: %1!</source>
        <translation>Es Necesario Informar el Asunto para la Entidad: %1!</translation>
    </message>
    <message>
        <source>É Necessário informar o Email para a Entidade: %1!</source>
        <translation>Es Necesario informar el Email para la Entidad: %1!</translation>
    </message>
    <message>
        <source>Email Inválido para a Entidade: %1!</source>
        <translation>Email Inválido para la Entidad: %1!</translation>
    </message>
    <message>
        <source>Erro ao gerar Anexo Notificação. Erro: %1</source>
        <translation>Error al generar Adjunto Notificación. Error: %1</translation>
    </message>
    <message>
        <source>Erro ao gerar Notificação. Erro: %1</source>
        <translation>Error al generar Notificación. Error: %1</translation>
    </message>
    <message>
        <source>Deseja Enviar as Notificações?</source>
        <translation>¿Desea Enviar las Notificaciones?</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique.</source>
        <translation>¡ATENCIÓN! No existe(n) destinatario(s) seleccionado(s). Por favor verifique.</translation>
    </message>
    <message>
        <source>Notificações Geradas com Sucesso!</source>
        <translation>¡Notificaciones Generadas con Éxito!</translation>
    </message>
    <message>
        <source>Erro: %1</source>
        <translation>Error: %1</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_PesquisaGlobal</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>En&amp;contrar</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de Búsqueda:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Terminado en</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>En&amp;contrar</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_PesquisaGlobal5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>En&amp;contrar</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Encontrar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_PesquisaGlobal5Report</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>En&amp;contrar</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Encontrar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter</source>
        <translation>Invertir</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>¡Informe una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot; !</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_Single_Form</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Cerra la pantalla</source>
        <translation>Cierra la pantalla</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>compras::framework::TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>compras::framework::TFilter</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
</context>
<context>
    <name>compras::framework::TcxGridDBTableView</name>
    <message>
        <source>&lt;Nenhum registro para exibir&gt;</source>
        <translation>&lt;Ningún registro para mostrar&gt;</translation>
    </message>
</context>
<context>
    <name>compras::report</name>
    <message>
        <source>Salvar como</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Informe o nome do arquivo do relatório.</source>
        <translation>Informe el nombre del archivo del informe.</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Planilhas (*.xlsx *.xls)</source>
        <translation>Planillas (*.xlsx *.xls)</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No fue posible grabar el archivo %1.</translation>
    </message>
    <message>
        <source>Não foi possível iniciar a impressão.</source>
        <translation>No fue posible iniciar la impresión.</translation>
    </message>
</context>
<context>
    <name>compras::report::ReportViewer</name>
    <message>
        <source>Gerando o relatório...</source>
        <translation>Generando el informe...</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Imprimindo...</source>
        <translation>Imprimiendo...</translation>
    </message>
</context>
</TS>
