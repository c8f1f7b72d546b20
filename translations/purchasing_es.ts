<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>TF_CotacaoCompraDetalhe</name>
    <message>
        <source>Valor Ideal</source>
        <translation>Valor Ideal</translation>
    </message>
    <message>
        <source> menor que o ideal</source>
        <translation> menor que el ideal</translation>
    </message>
    <message>
        <source> maior que o ideal</source>
        <translation> mayor que el ideal</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::PainelFornecedor</name>
    <message>
        <source>Desfazer Encerramento Cotação</source>
        <translation>Deshacer Cierre Cotización</translation>
    </message>
    <message>
        <source>Encerrar Cotação</source>
        <translation>Cerrar Cotización</translation>
    </message>
    <message>
        <source>Excluir Participante</source>
        <translation>Excluir Participante</translation>
    </message>
    <message>
        <source>Alterar Observações</source>
        <translation>Modificar Observaciones</translation>
    </message>
    <message>
        <source>Cadastrar Condições de Pagamento</source>
        <translation>Registrar Condiciones de Pago</translation>
    </message>
    <message>
        <source>Emitente</source>
        <translation>Emisor</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>A Retirar</source>
        <translation>A Retirar</translation>
    </message>
    <message>
        <source>Anexo</source>
        <translation>Adjunto</translation>
    </message>
    <message>
        <source>Enviar Proposta</source>
        <translation>Enviar Propuesta</translation>
    </message>
    <message>
        <source>Adicionar Vencedor</source>
        <translation>Agregar Ganador</translation>
    </message>
    <message>
        <source>Adicionar/Remover Vencedor</source>
        <translation>Agregar/Quitar Ganador</translation>
    </message>
    <message>
        <source>Alterar Vencedor</source>
        <translation>Cambiar Ganador</translation>
    </message>
    <message>
        <source>Alterar o vencedor</source>
        <translation>Cambiar el ganador</translation>
    </message>
    <message>
        <source>Existem Créditos...</source>
        <translation>Existen Créditos...</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Disp.</source>
        <translation>Disp.</translation>
    </message>
    <message>
        <source>Unitário</source>
        <translation>Unitario</translation>
    </message>
    <message>
        <source>%ICMS</source>
        <translation>%ICMS</translation>
    </message>
    <message>
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>ST</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Acresc</source>
        <translation>Recargo</translation>
    </message>
    <message>
        <source>Desc</source>
        <translation>Desc</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompra</name>
    <message>
        <source>Compra de Suprimentos</source>
        <translation>Compra de Suministros</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Liberado Aprovação</source>
        <translation>Liberado Aprobación</translation>
    </message>
    <message>
        <source>Aprovado</source>
        <translation>Aprobado</translation>
    </message>
    <message>
        <source>Reprovado</source>
        <translation>Rechazado</translation>
    </message>
    <message>
        <source>Aguardando Recebimento</source>
        <translation>Esperando Recepción</translation>
    </message>
    <message>
        <source>Recebidas</source>
        <translation>Recibidas</translation>
    </message>
    <message>
        <source>Baixadas</source>
        <translation>Dadas de Baja</translation>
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
        <source>En&amp;viar O.C.</source>
        <translation>En&amp;viar O.C.</translation>
    </message>
    <message>
        <source>Enviar a(s) orden(s) de compra do processo selecionado</source>
        <translation>Enviar la(s) orden(es) de compra del proceso seleccionado</translation>
    </message>
    <message>
        <source>Histórico Prorrogação</source>
        <translation>Historial Prórroga</translation>
    </message>
    <message>
        <source>Enviar O.C.</source>
        <translation>Enviar O.C.</translation>
    </message>
    <message>
        <source>Ano</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Mês</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Redespacho</source>
        <translation>Redespacho</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contrato</translation>
    </message>
    <message>
        <source>Abertura</source>
        <translation>Apertura</translation>
    </message>
    <message>
        <source>Cotações</source>
        <translation>Cotizaciones</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Local Entrega</source>
        <translation>Lugar Entrega</translation>
    </message>
    <message>
        <source>Orden(s) Compra</source>
        <translation>Orden(es) Compra</translation>
    </message>
    <message>
        <source>Histórico de Prorrogação do processo selecionado</source>
        <translation>Historial de prórroga del proceso seleccionado</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraDetalhe</name>
    <message>
        <source>Detalhes Compra de Suprimentos</source>
        <translation>Detalles Compra de Suministros</translation>
    </message>
    <message>
        <source>Processo Compra</source>
        <translation>Proceso Compra</translation>
    </message>
    <message>
        <source>Data Abertura</source>
        <translation>Fecha Apertura</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Local Entrega</source>
        <translation>Lugar Entrega</translation>
    </message>
    <message>
        <source>Redespacho</source>
        <translation>Redespacho</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contrato</translation>
    </message>
    <message>
        <source> Ordens de Compras </source>
        <translation> Órdenes de Compra </translation>
    </message>
    <message>
        <source>Localiza</source>
        <translation>Localiza</translation>
    </message>
    <message>
        <source>Atualiza Tela</source>
        <translation>Actualiza Pantalla</translation>
    </message>
    <message>
        <source>Enviar Convites</source>
        <translation>Enviar Invitaciones</translation>
    </message>
    <message>
        <source>Enviar convites da orden de compra </source>
        <translation>Enviar invitaciones de la orden de compra </translation>
    </message>
    <message>
        <source>Inicio dos Fornecedores</source>
        <translation>Inicio de los Proveedores</translation>
    </message>
    <message>
        <source>Final dos Fornecedores</source>
        <translation>Final de los Proveedores</translation>
    </message>
    <message>
        <source>Incluir Solicitação</source>
        <translation>Incluir Solicitud</translation>
    </message>
    <message>
        <source>Excluir Solicitação</source>
        <translation>Excluir Solicitud</translation>
    </message>
    <message>
        <source>Incluir Participante</source>
        <translation>Incluir Participante</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Valor Ideal</source>
        <translation>Valor Ideal</translation>
    </message>
    <message>
        <source>Prazo Entrega</source>
        <translation>Plazo Entrega</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Validez</translation>
    </message>
    <message>
        <source>Prazo Pagamento</source>
        <translation>Plazo Pago</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Frete por Conta</source>
        <translation>Flete por Cuenta</translation>
    </message>
    <message>
        <source>Valor Frete</source>
        <translation>Valor Flete</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation>Descuento</translation>
    </message>
    <message>
        <source>Acréscimo</source>
        <translation>Recargo</translation>
    </message>
    <message>
        <source>Formato Envio</source>
        <translation>Formato Envío</translation>
    </message>
    <message>
        <source>Carregando dados. Por favor aguarde...</source>
        <translation>Cargando datos. Por favor espere...</translation>
    </message>
    <message>
        <source>dias a contar da Data Emissão da O.C.</source>
        <translation>días contados desde la Fecha de Emisión de la O.C.</translation>
    </message>
    <message>
        <source>dias a contar da Data Aprovação da O.C.</source>
        <translation>días contados desde la Fecha de Aprobación de la O.C.</translation>
    </message>
    <message>
        <source>dias a contar da Data Envio da O.C.</source>
        <translation>días contados desde la Fecha de Envío de la O.C.</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>días</translation>
    </message>
    <message>
        <source>Limpar Venced&amp;or</source>
        <translation>Limpiar Ganad&amp;or</translation>
    </message>
    <message>
        <source>&amp;Obter Vencedor</source>
        <translation>&amp;Obtener Ganador</translation>
    </message>
    <message>
        <source>&amp;Reabrir Compra</source>
        <translation>&amp;Reabrir Compra</translation>
    </message>
    <message>
        <source>&amp;Fechar Compra</source>
        <translation>&amp;Cerrar Compra</translation>
    </message>
    <message>
        <source>Impresso</source>
        <translation>Impreso</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Imprimir Proposta</source>
        <translation>Imprimir Propuesta</translation>
    </message>
    <message>
        <source>Imprimir a Proposta Compra</source>
        <translation>Imprimir la Propuesta de Compra</translation>
    </message>
    <message>
        <source>Enviar Proposta</source>
        <translation>Enviar Propuesta</translation>
    </message>
    <message>
        <source>Enviar por E-mail a Proposta Compra</source>
        <translation>Enviar por E-mail la Propuesta de Compra</translation>
    </message>
    <message>
        <source>Enviar Convite</source>
        <translation>Enviar Invitación</translation>
    </message>
    <message>
        <source>Enviar Convite por E-mail da Proposta Compra</source>
        <translation>Enviar Invitación por E-mail de la Propuesta de Compra</translation>
    </message>
    <message>
        <source>Não é possível alterar os dados, a cotação está encerrada!</source>
        <translation>¡No es posible modificar los datos, la cotización está cerrada!</translation>
    </message>
    <message>
        <source>Código: </source>
        <translation>Código: </translation>
    </message>
    <message>
        <source>Descrição: </source>
        <translation>Descripción: </translation>
    </message>
    <message>
        <source>Solicitante: </source>
        <translation>Solicitante: </translation>
    </message>
    <message>
        <source>Marca Solicitada: </source>
        <translation>Marca Solicitada: </translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Tipo imposto inválido. Os valores permitidos são &quot;%&quot; e &quot;$&quot; !</source>
        <translation>¡Tipo de impuesto inválido. Los valores permitidos son &quot;%&quot; y &quot;$&quot; !</translation>
    </message>
    <message>
        <source>A unidade de medida informada não está cadastrada para o material </source>
        <translation>La unidad de medida informada no está registrada para el material </translation>
    </message>
    <message>
        <source>Por favor informe uma unidade válida ou cadastre-a no Cadastro de Materiais, aba Compras , grupo Conversão de Unidades!</source>
        <translation>¡Por favor informe una unidad válida o regístrela en el Registro de Materiales, pestaña Compras, grupo Conversión de Unidades!</translation>
    </message>
    <message>
        <source>Não é possível alterar o valor do item, pois o mesmo é de origem de um contrato!</source>
        <translation>¡No es posible modificar el valor del ítem, pues el mismo proviene de un contrato!</translation>
    </message>
    <message>
        <source>Cotação encerrada</source>
        <translation>Cotización cerrada</translation>
    </message>
    <message>
        <source>Fornecedor finalizou digitação</source>
        <translation>Proveedor finalizó la digitación</translation>
    </message>
    <message>
        <source>Liberado para digitação de preços</source>
        <translation>Liberado para digitación de precios</translation>
    </message>
    <message>
        <source>A Data de Validade deve ser maior ou igual a data atual! </source>
        <translation>¡La Fecha de Validez debe ser mayor o igual a la fecha actual! </translation>
    </message>
    <message>
        <source>Prazo Pagamento não localizado para o Fornecedor!</source>
        <translation>¡Plazo de Pago no encontrado para el Proveedor!</translation>
    </message>
    <message>
        <source>Não foi possível criar a pasta temporária %1.</source>
        <translation>No fue posible crear la carpeta temporal %1.</translation>
    </message>
    <message>
        <source>A pasta temporária %1 não pertence ao usuário.</source>
        <translation>La carpeta temporal %1 no pertenece al usuario.</translation>
    </message>
    <message>
        <source>Não foi possível proteger a pasta temporária %1.</source>
        <translation>No fue posible proteger la carpeta temporal %1.</translation>
    </message>
    <message>
        <source>Abrir</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>O arquivo não foi encontrado!</source>
        <translation>¡El archivo no fue encontrado!</translation>
    </message>
    <message>
        <source>Erro ao Anexar o Arquivo. Por favor verifique.</source>
        <translation>Error al Adjuntar el Archivo. Por favor verifique.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Destino: </source>
        <translation>Destino: </translation>
    </message>
    <message>
        <source>O fornecedor %1 já participa desta cotação.</source>
        <translation>El proveedor %1 ya participa de esta cotización.</translation>
    </message>
    <message>
        <source>Deseja excluir o participante </source>
        <translation>¿Desea excluir al participante </translation>
    </message>
    <message>
        <source>Excluindo participante. Por favor aguarde...</source>
        <translation>Excluyendo participante. Por favor espere...</translation>
    </message>
    <message>
        <source>ATENÇÃO! Já existe(m) item(s) rastreado(s) e não é permitido inserir um item não rastreado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Ya existe(n) ítem(s) rastreado(s) y no se permite insertar un ítem no rastreado. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Já existe(m) item(s) não rastreado(s) e não é permitido inserir um item rastreado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Ya existe(n) ítem(s) no rastreado(s) y no se permite insertar un ítem rastreado. Por favor verifique.</translation>
    </message>
    <message>
        <source>É necessário informar os Prazos! </source>
        <translation>¡Es necesario informar los Plazos! </translation>
    </message>
    <message>
        <source>Cotação já Desfeita por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! </source>
        <translation>¡Cotización ya Deshecha por Otro Usuario! Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <source>É necessário digitar os valores dos materiais !</source>
        <translation>¡Es necesario digitar los valores de los materiales !</translation>
    </message>
    <message>
        <source>Cotação já encerrada por Outro Usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar a sua tela! </source>
        <translation>¡Cotización ya cerrada por Otro Usuario! Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <source>O processo de cancelamento da Apuração do Vencedor já foi feito por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>¡La cancelación de la Determinación del Ganador ya fue hecha por otro usuario! Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <source>O Vencedor já foi apurado por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>¡El Ganador ya fue determinado por otro usuario! Por favor, salga y entre nuevamente en este Proceso de Compra para Actualizar su pantalla! </translation>
    </message>
    <message>
        <source>Deseja cancelar o processo de apuração do vencedor deste processo de compra ?</source>
        <translation>¿Desea cancelar la determinación del ganador de este proceso de compra ?</translation>
    </message>
    <message>
        <source>Os participantes (</source>
        <translation>Los participantes (</translation>
    </message>
    <message>
        <source>) ainda não encerraram a cotação !</source>
        <translation>) todavía no cerraron la cotización !</translation>
    </message>
    <message>
        <source>Deseja apurar o vencedor deste processo de compra ?</source>
        <translation>¿Desea determinar el ganador de este proceso de compra ?</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não foi digitado valor em nenhuma cotação para o material </source>
        <translation>ATENCIÓN: No se digitó valor en ninguna cotización para el material </translation>
    </message>
    <message>
        <source>ATENÇÃO. De acordo com o valor das cotações deste processo será necessário haver %s fornecedores participantes. Por favor, adicione mais participantes ao processo para prosseguir</source>
        <translation>ATENCIÓN. De acuerdo con el valor de las cotizaciones de este proceso será necesario tener %s proveedores participantes. Por favor, agregue más participantes al proceso para continuar</translation>
    </message>
    <message>
        <source>ATENÇÃO. Não foi possível obter o Vendedor para o Material (</source>
        <translation>ATENCIÓN. No fue posible obtener el Ganador para el Material (</translation>
    </message>
    <message>
        <source>, não há fornecedor(es) informado(s) com homologação BRC Vigente.</source>
        <translation>, no hay proveedor(es) informado(s) con homologación BRC Vigente.</translation>
    </message>
    <message>
        <source>Este fornecedor não poderá ser o vencedor, pois não foram digitados os valores para o mesmo !</source>
        <translation>¡Este proveedor no podrá ser el ganador, pues no se digitaron valores para el mismo !</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraDetalheFornecedor</name>
    <message>
        <source>Detalhes Participante</source>
        <translation>Detalles Participante</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Nome Fantasia</source>
        <translation>Nombre Fantasía</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Vendedor</source>
        <translation>Vendedor</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraDetalheJustificativa</name>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Digite a justificativa para mudar o vencedor da proposta de compra</source>
        <translation>Digite la justificación para cambiar el ganador de la propuesta de compra</translation>
    </message>
    <message>
        <source>Digite a justificativa para informar quantidade diferente da solicitada</source>
        <translation>Digite la justificación para informar una cantidad diferente de la solicitada</translation>
    </message>
    <message>
        <source>É necessário informar a justificativa!</source>
        <translation>¡Es necesario informar la justificación!</translation>
    </message>
    <message>
        <source>A justificativa deve ter no minimo 15 caracteres</source>
        <translation>La justificación debe tener como mínimo 15 caracteres</translation>
    </message>
    <message>
        <source>A justificativa deve ter no mínimo 15 caracteres</source>
        <translation>La justificación debe tener como mínimo 15 caracteres</translation>
    </message>
    <message>
        <source>Deseja mudar o vencedor do material </source>
        <translation>¿Desea cambiar el ganador del material </translation>
    </message>
    <message>
        <source>Deseja realmente informar uma quantidade diferente da solicitada do material </source>
        <translation>¿Desea realmente informar una cantidad diferente de la solicitada del material </translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraDetalheParticipante</name>
    <message>
        <source>Adiciona Participante na Cotação de Compra</source>
        <translation>Agrega Participante en la Cotización de Compra</translation>
    </message>
    <message>
        <source>Sugeridos</source>
        <translation>Sugeridos</translation>
    </message>
    <message>
        <source>Todos</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>P&amp;esquisar</source>
        <translation>B&amp;uscar</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Nome Fantasia</source>
        <translation>Nombre Fantasía</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Informe um número para pesquisar pelo código do fornecedor.</source>
        <translation>Informe un número para buscar por el código del proveedor.</translation>
    </message>
    <message>
        <source>Selecione pelo menos um Fornecedor</source>
        <translation>Seleccione por lo menos un Proveedor</translation>
    </message>
    <message>
        <source>Adicionando fornecedor(es). Por favor aguarde...</source>
        <translation>Agregando proveedor(es). Por favor espere...</translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation>¡Atención! Este Proveedor se encuentra inactivo en el Sistema. ¡Verificar el Registro de Entidades! </translation>
    </message>
    <message>
        <source>ATENÇÃO! O Fornecedor não possui homologação BRC vigente. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El Proveedor no posee homologación BRC vigente. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Tipo de Material </source>
        <translation>¡ATENCIÓN! El Tipo de Material </translation>
    </message>
    <message>
        <source> não está homologado para o fornecedor </source>
        <translation> no está homologado para el proveedor </translation>
    </message>
    <message>
        <source>. Por favor verifique.</source>
        <translation>. Por favor verifique.</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraDetalheVencedores</name>
    <message>
        <source>Vencedores</source>
        <translation>Ganadores</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Vencedor</source>
        <translation>Ganador</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraDetalheVencedoresJustificativa</name>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Digite a justificativa por adicionar/remover vencedores na proposta de compra</source>
        <translation>Digite la justificación por agregar/quitar ganadores en la propuesta de compra</translation>
    </message>
    <message>
        <source>Digite a justificativa por informar quantidade maior que a solicitada</source>
        <translation>Digite la justificación por informar una cantidad mayor que la solicitada</translation>
    </message>
    <message>
        <source>É necessário informar a justificativa por adicionar/remover vencedores no Processo de Compra!</source>
        <translation>¡Es necesario informar la justificación por agregar/quitar ganadores en el Proceso de Compra!</translation>
    </message>
    <message>
        <source>É necessário informar a justificativa por informar quantidade maior que a solicitada!</source>
        <translation>¡Es necesario informar la justificación por informar una cantidad mayor que la solicitada!</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraHistorico</name>
    <message>
        <source>Histórico de Alterações Efetuadas</source>
        <translation>Historial de Modificaciones Efectuadas</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Valor Anterior</translation>
    </message>
    <message>
        <source>Valor Novo</source>
        <translation>Valor Nuevo</translation>
    </message>
</context>
</TS>
