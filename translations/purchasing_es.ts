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
    <name>TF_Notify</name>
    <message>
        <source>Erro ao gerar Anexo Notificação. Erro: %1</source>
        <translation>Error al generar Adjunto Notificación. Error: %1</translation>
    </message>
    <message>
        <source>Erro ao gerar Notificação. Erro: %1</source>
        <translation>Error al generar Notificación. Error: %1</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::LinkProcessoWeb</name>
    <message>
        <source>O arquivo de configuração do Processo WEB %1 não foi encontrado.</source>
        <translation>El archivo de configuración del Proceso WEB %1 no fue encontrado.</translation>
    </message>
    <message>
        <source>O arquivo de configuração do Processo WEB %1 não é um arquivo do usuário.</source>
        <translation>El archivo de configuración del Proceso WEB %1 no es un archivo del usuario.</translation>
    </message>
    <message>
        <source>O arquivo de configuração do Processo WEB %1 pode ser lido por outros usuários.</source>
        <translation>El archivo de configuración del Proceso WEB %1 puede ser leído por otros usuarios.</translation>
    </message>
    <message>
        <source>O arquivo de configuração do Processo WEB %1 não pode ser lido: %2</source>
        <translation>El archivo de configuración del Proceso WEB %1 no puede ser leído: %2</translation>
    </message>
    <message>
        <source>O arquivo de configuração do Processo WEB %1 não informa LINK_USER e LINK_PASSWORD.</source>
        <translation>El archivo de configuración del Proceso WEB %1 no informa LINK_USER y LINK_PASSWORD.</translation>
    </message>
    <message>
        <source>A variável de ambiente KORVA_LINK_CONF não indica o arquivo de configuração do Processo WEB.</source>
        <translation>La variable de entorno KORVA_LINK_CONF no indica el archivo de configuración del Proceso WEB.</translation>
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
        <translation>Eliminar Participante</translation>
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
    <message>
        <source>Local Entrega</source>
        <translation>Lugar de Entrega</translation>
    </message>
    <message>
        <source>Prazo Entrega</source>
        <translation>Plazo de Entrega</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Validez</translation>
    </message>
    <message>
        <source>Prazo Pagamento</source>
        <translation>Plazo de Pago</translation>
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
        <source>Observação</source>
        <translation>Observación</translation>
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
        <source>Tipo do Desconto</source>
        <translation>Tipo de Descuento</translation>
    </message>
    <message>
        <source>Tipo do Acréscimo</source>
        <translation>Tipo de Recargo</translation>
    </message>
    <message>
        <source>Cotação encerrada</source>
        <translation>Cotización cerrada</translation>
    </message>
    <message>
        <source>Proposta enviada</source>
        <translation>Propuesta enviada</translation>
    </message>
    <message>
        <source>Formato Envio</source>
        <translation>Formato de Envío</translation>
    </message>
    <message>
        <source>Nenhum</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::RelatorioOrdemCompra</name>
    <message>
        <source>Total USD:</source>
        <translation>Total USD:</translation>
    </message>
    <message>
        <source>Total GS:</source>
        <translation>Total GS:</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>%1 Dia(s) (%2)</source>
        <translation>%1 Día(s) (%2)</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Orden de Compra</translation>
    </message>
    <message>
        <source>Ordem de Compra Nº</source>
        <translation>Orden de Compra Nº</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Processo de Compra:</source>
        <translation>Proceso de Compra:</translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>CNPJ:</source>
        <translation>RUC:</translation>
    </message>
    <message>
        <source>I.E.:</source>
        <translation>I.E.:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>Cep:</source>
        <translation>Código Postal:</translation>
    </message>
    <message>
        <source>Vendedor(a):</source>
        <translation>Vendedor(a):</translation>
    </message>
    <message>
        <source>Fone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>E-Mail:</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>Faturar para:</source>
        <translation>Facturar a:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation>Municipio:</translation>
    </message>
    <message>
        <source>Fone/Fax:</source>
        <translation>Teléfono/Fax:</translation>
    </message>
    <message>
        <source>CNPJ / I.E.</source>
        <translation>RUC / I.E.</translation>
    </message>
    <message>
        <source>Frete:</source>
        <translation>Flete:</translation>
    </message>
    <message>
        <source>Prazo de Entrega:</source>
        <translation>Plazo de Entrega:</translation>
    </message>
    <message>
        <source>Moeda:</source>
        <translation>Moneda:</translation>
    </message>
    <message>
        <source>Condições de Pagamento:</source>
        <translation>Condiciones de Pago:</translation>
    </message>
    <message>
        <source>Local Entrega:</source>
        <translation>Lugar Entrega:</translation>
    </message>
    <message>
        <source>Endereço Entrega:</source>
        <translation>Dirección Entrega:</translation>
    </message>
    <message>
        <source>Bairro Entrega:</source>
        <translation>Barrio Entrega:</translation>
    </message>
    <message>
        <source>Município Entrega:</source>
        <translation>Municipio Entrega:</translation>
    </message>
    <message>
        <source>Estado Entrega:</source>
        <translation>Departamento Entrega:</translation>
    </message>
    <message>
        <source>Cep Entrega:</source>
        <translation>Código Postal Entrega:</translation>
    </message>
    <message>
        <source>Observação:</source>
        <translation>Observación:</translation>
    </message>
    <message>
        <source>Valor Parcela</source>
        <translation>Valor Cuota</translation>
    </message>
    <message>
        <source>SEQ.</source>
        <translation>SEC.</translation>
    </message>
    <message>
        <source>QTDE</source>
        <translation>CANT.</translation>
    </message>
    <message>
        <source>UND</source>
        <translation>UND</translation>
    </message>
    <message>
        <source>COD. INTERNO</source>
        <translation>COD. INTERNO</translation>
    </message>
    <message>
        <source>PRODUTO</source>
        <translation>PRODUCTO</translation>
    </message>
    <message>
        <source>MARCA</source>
        <translation>MARCA</translation>
    </message>
    <message>
        <source>VALOR UNITÁRIO</source>
        <translation>VALOR UNITARIO</translation>
    </message>
    <message>
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>ST</translation>
    </message>
    <message>
        <source>TOTAL</source>
        <translation>TOTAL</translation>
    </message>
    <message>
        <source>Solicitação:</source>
        <translation>Solicitud:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>Obj. Custo:</source>
        <translation>Obj. Costo:</translation>
    </message>
    <message>
        <source>Solicitante:</source>
        <translation>Solicitante:</translation>
    </message>
    <message>
        <source>Aprovado Eletronicamente por:</source>
        <translation>Aprobado Electrónicamente por:</translation>
    </message>
    <message>
        <source>Sub Total:</source>
        <translation>Sub Total:</translation>
    </message>
    <message>
        <source>IPI:</source>
        <translation>IPI:</translation>
    </message>
    <message>
        <source>ICMS:</source>
        <translation>ICMS:</translation>
    </message>
    <message>
        <source>ST:</source>
        <translation>ST:</translation>
    </message>
    <message>
        <source>Descontos:</source>
        <translation>Descuentos:</translation>
    </message>
    <message>
        <source>Acréscimos:</source>
        <translation>Recargos:</translation>
    </message>
    <message>
        <source>Ordem de Compra Aprovada Eletronicamente por: </source>
        <translation>Orden de Compra Aprobada Electrónicamente por: </translation>
    </message>
    <message>
        <source>Comprador(a):</source>
        <translation>Comprador(a):</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Gerente</source>
        <translation>Gerente</translation>
    </message>
    <message>
        <source>Aprovação</source>
        <translation>Aprobación</translation>
    </message>
    <message>
        <source>LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO</source>
        <translation>LEER CON ATENCIÓN LAS CONDICIONES GENERALES DE SUMINISTRO</translation>
    </message>
    <message>
        <source>CIF</source>
        <translation>CIF</translation>
    </message>
    <message>
        <source>FOB</source>
        <translation>FOB</translation>
    </message>
    <message>
        <source>A Retirar</source>
        <translation>A Retirar</translation>
    </message>
    <message>
        <source>Data Vencimento</source>
        <translation>Fecha Vencimiento</translation>
    </message>
    <message>
        <source>Dias Vencimento</source>
        <translation>Días Vencimiento</translation>
    </message>
    <message>
        <source>Conta Contábil:</source>
        <translation>Cuenta Contable:</translation>
    </message>
    <message>
        <source>Empenho:</source>
        <translation>Compromiso:</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::RelatorioProposta</name>
    <message>
        <source>Proposta de Compra</source>
        <translation>Propuesta de Compra</translation>
    </message>
    <message>
        <source>Solicitamos proposta para fornecimento de materiais abaixo relacionados.</source>
        <translation>Solicitamos propuesta para el suministro de los materiales abajo relacionados.</translation>
    </message>
    <message>
        <source>Obs: Devolver sua proposta neste mesmo impresso.</source>
        <translation>Obs: Devolver su propuesta en este mismo impreso.</translation>
    </message>
    <message>
        <source>Processo:</source>
        <translation>Proceso:</translation>
    </message>
    <message>
        <source>Município:</source>
        <translation>Municipio:</translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>Cidade:</source>
        <translation>Ciudad:</translation>
    </message>
    <message>
        <source>Cep:</source>
        <translation>Código Postal:</translation>
    </message>
    <message>
        <source>Fone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Fax:</source>
        <translation>Fax:</translation>
    </message>
    <message>
        <source>CNPJ:</source>
        <translation>RUC:</translation>
    </message>
    <message>
        <source>I.E.:</source>
        <translation>I.E.:</translation>
    </message>
    <message>
        <source>Vendedor(a):</source>
        <translation>Vendedor(a):</translation>
    </message>
    <message>
        <source>CÓDIGO INTERNO</source>
        <translation>CÓDIGO INTERNO</translation>
    </message>
    <message>
        <source>PRODUTO</source>
        <translation>PRODUCTO</translation>
    </message>
    <message>
        <source>QTDE</source>
        <translation>CANT.</translation>
    </message>
    <message>
        <source>UND</source>
        <translation>UND</translation>
    </message>
    <message>
        <source>MARCA</source>
        <translation>MARCA</translation>
    </message>
    <message>
        <source>VALOR UNITÁRIO</source>
        <translation>VALOR UNITARIO</translation>
    </message>
    <message>
        <source>IMPOSTO</source>
        <translation>IMPUESTO</translation>
    </message>
    <message>
        <source>VALOR TOTAL</source>
        <translation>VALOR TOTAL</translation>
    </message>
    <message>
        <source>PRAZO ENTREGA</source>
        <translation>PLAZO ENTREGA</translation>
    </message>
    <message>
        <source>Condições de Fornecimentos:</source>
        <translation>Condiciones de Suministro:</translation>
    </message>
    <message>
        <source>Pagamento:</source>
        <translation>Pago:</translation>
    </message>
    <message>
        <source>Frete por Conta:      (  ) Emitente    (  ) Destinatário    (  ) A Retirar</source>
        <translation>Flete por Cuenta:      (  ) Emisor    (  ) Destinatario    (  ) A Retirar</translation>
    </message>
    <message>
        <source>Valor Total:</source>
        <translation>Valor Total:</translation>
    </message>
    <message>
        <source>Prazo Entrega:</source>
        <translation>Plazo Entrega:</translation>
    </message>
    <message>
        <source>Dirección de Entrega: %1 - Barrio: %2 - %3</source>
        <translation>Dirección de Entrega: %1 - Barrio: %2 - %3</translation>
    </message>
    <message>
        <source>RUC: %1</source>
        <translation>RUC: %1</translation>
    </message>
    <message>
        <source>Endereço de Entrega: %1 - Bairro: %2 - %3 CEP: %4</source>
        <translation>Dirección de Entrega: %1 - Barrio: %2 - %3 CP: %4</translation>
    </message>
    <message>
        <source>CNPJ: %1 IE: %2</source>
        <translation>RUC: %1 IE: %2</translation>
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
    <message>
        <source>Erro ao comunicar com o servidor referente ao Processo WEB!</source>
        <translation>¡Error al comunicarse con el servidor referente al Proceso WEB!</translation>
    </message>
    <message>
        <source>Recebimento em Atraso</source>
        <translation>Recepción Atrasada</translation>
    </message>
    <message>
        <source>Recebimento Parcial</source>
        <translation>Recepción Parcial</translation>
    </message>
    <message>
        <source>Recebimento Integral</source>
        <translation>Recepción Total</translation>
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
        <source>Erro ao comunicar com o servidor referente ao Processo WEB!</source>
        <translation>¡Error al comunicarse con el servidor referente al Proceso WEB!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não existe(m) Fornecedor(es) Selecionado(s).</source>
        <translation>ATENCIÓN: No existe(n) Proveedor(es) Seleccionado(s).</translation>
    </message>
    <message>
        <source> Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation> Por favor, salga y entre nuevamente en este Proceso de Compra para actualizar su pantalla! </translation>
    </message>
    <message>
        <source>Não é possível Fechar a Compra sem antes Apurar o Vencedor!</source>
        <translation>¡No es posible cerrar la compra sin antes determinar el ganador!</translation>
    </message>
    <message>
        <source>Esta Compra já foi reaberta por outro usuário!</source>
        <translation>¡Esta compra ya fue reabierta por otro usuario!</translation>
    </message>
    <message>
        <source>Esta Compra já foi fechada por outro usuário!</source>
        <translation>¡Esta compra ya fue cerrada por otro usuario!</translation>
    </message>
    <message>
        <source>Deseja fechar a compra?</source>
        <translation>¿Desea cerrar la compra?</translation>
    </message>
    <message>
        <source>Deseja reabrir a compra?</source>
        <translation>¿Desea reabrir la compra?</translation>
    </message>
    <message>
        <source>Os participantes (</source>
        <translation>Los participantes (</translation>
    </message>
    <message>
        <source>) ainda não encerraram a cotação !</source>
        <translation>) aún no cerraron la cotización !</translation>
    </message>
    <message>
        <source>! Atenção! Não é possível fechar a compra sem os itens informados! </source>
        <translation>! ¡Atención! No es posible cerrar la compra sin los ítems informados! </translation>
    </message>
    <message>
        <source>Gerando as ordens de compra. Por favor aguarde...</source>
        <translation>Generando las órdenes de compra. Por favor espere...</translation>
    </message>
    <message>
        <source>fornecedor %1</source>
        <translation>proveedor %1</translation>
    </message>
    <message>
        <source>O anexo &quot;%1&quot; não foi aberto: arquivos deste tipo podem executar programas no computador. Abra-o fora do sistema, somente se confiar na sua origem.</source>
        <translation>El adjunto &quot;%1&quot; no se abrió: archivos de este tipo pueden ejecutar programas en la computadora. Ábralo fuera del sistema, solo si confía en su origen.</translation>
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
    <message>
        <source>Deseja excluir a solicitação?</source>
        <translation>¿Desea excluir la solicitud?</translation>
    </message>
    <message>
        <source>Itens de Solicitações originados de Lote são agrupados e não poderão ser excluídos individualmente. Ao confirmar, todos os itens relacionadas ao Lote serão excluídos! Deseja continuar?</source>
        <translation>Los ítems de solicitudes originados de Lote están agrupados y no podrán excluirse individualmente. ¡Al confirmar, todos los ítems relacionados al Lote serán excluidos! ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Solicitante</source>
        <translation>Solicitante</translation>
    </message>
    <message>
        <source>Excluindo material(is). Por favor aguarde...</source>
        <translation>Excluyendo material(es). Por favor espere...</translation>
    </message>
    <message>
        <source>O código %1 informado em %2 não está cadastrado.</source>
        <translation>El código %1 informado en %2 no está registrado.</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraDetalheCredito</name>
    <message>
        <source>Detalhes Créditos</source>
        <translation>Detalles de Créditos</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Exibir detalhes do titulo</source>
        <translation>Mostrar detalles del título</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Valor Pendente</source>
        <translation>Valor Pendiente</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraDetalheFechamento</name>
    <message>
        <source>Fechamento Cotação de Compra</source>
        <translation>Cierre de Cotización de Compra</translation>
    </message>
    <message>
        <source>&amp;Enviar Aprovação</source>
        <translation>&amp;Enviar Aprobación</translation>
    </message>
    <message>
        <source>&amp;Desfazer Fechamento</source>
        <translation>&amp;Deshacer Cierre</translation>
    </message>
    <message>
        <source>Alterar Vencimentos</source>
        <translation>Modificar Vencimientos</translation>
    </message>
    <message>
        <source> Ordem de Compra </source>
        <translation> Orden de Compra </translation>
    </message>
    <message>
        <source> Parcelas </source>
        <translation> Cuotas </translation>
    </message>
    <message>
        <source>OC</source>
        <translation>OC</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Prazo Entrega</source>
        <translation>Plazo Entrega</translation>
    </message>
    <message>
        <source>Previsão Entrega</source>
        <translation>Previsión Entrega</translation>
    </message>
    <message>
        <source>Condição Pagamento</source>
        <translation>Condición Pago</translation>
    </message>
    <message>
        <source>Frete por Conta</source>
        <translation>Flete por Cuenta</translation>
    </message>
    <message>
        <source>SubTotal</source>
        <translation>SubTotal</translation>
    </message>
    <message>
        <source>Valor Frete</source>
        <translation>Valor Flete</translation>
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
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <source>ICMS</source>
        <translation>ICMS</translation>
    </message>
    <message>
        <source>ST</source>
        <translation>ST</translation>
    </message>
    <message>
        <source>Total Compra</source>
        <translation>Total Compra</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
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
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <source>IPI %</source>
        <translation>IPI %</translation>
    </message>
    <message>
        <source>ICMS %</source>
        <translation>ICMS %</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Valor Parcela</source>
        <translation>Valor Cuota</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Forma Pagamento</source>
        <translation>Forma Pago</translation>
    </message>
    <message>
        <source>Dados Pagamento</source>
        <translation>Datos Pago</translation>
    </message>
    <message>
        <source> Dia(s)</source>
        <translation> Día(s)</translation>
    </message>
    <message>
        <source> dias a contar da Data Aprovação da O.C.</source>
        <translation> días a contar de la Fecha de Aprobación de la O.C.</translation>
    </message>
    <message>
        <source> dias a contar da Data Envio da O.C.</source>
        <translation> días a contar de la Fecha de Envío de la O.C.</translation>
    </message>
    <message>
        <source>dias</source>
        <translation>días</translation>
    </message>
    <message>
        <source>CIF</source>
        <translation>CIF</translation>
    </message>
    <message>
        <source>FOB</source>
        <translation>FOB</translation>
    </message>
    <message>
        <source>A Retirar</source>
        <translation>A Retirar</translation>
    </message>
    <message>
        <source>Atenção! Não existem Parcelas cadastradas para a Condição de Pagamento informada. Por favor, verifique!</source>
        <translation>¡Atención! No existen cuotas registradas para la Condición de Pago informada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! O prazo médio dos vencimentos ultrapassou o limite de dias de tolerância parametrizado (</source>
        <translation>¡Atención! El plazo medio de los vencimientos superó el límite de días de tolerancia parametrizado (</translation>
    </message>
    <message>
        <source> dias) nos parâmetros de Compra.</source>
        <translation> días) en los parámetros de Compra.</translation>
    </message>
    <message>
        <source> %) nos parâmetros de Compra.</source>
        <translation> %) en los parámetros de Compra.</translation>
    </message>
    <message>
        <source>Esta Compra já foi reaberta por outro usuário! Por favor, saia e entre novamente neste Processo de Compra para Atualizar sua tela! </source>
        <translation>¡Esta compra ya fue reabierta por otro usuario! Por favor, salga y entre nuevamente en este Proceso de Compra para actualizar su pantalla! </translation>
    </message>
    <message>
        <source>Todas as Ordens de Compra relacionadas a esse processo serão enviados para aprovação! Confirma?</source>
        <translation>¡Todas las Órdenes de Compra de este proceso serán enviadas para aprobación! ¿Confirma?</translation>
    </message>
    <message>
        <source>Atenção! Ordem de Compra (</source>
        <translation>¡Atención! Orden de Compra (</translation>
    </message>
    <message>
        <source>), não confere os valores das parcelas com os valores da compra, total das parcelas (</source>
        <translation>), los valores de las cuotas no coinciden con los valores de la compra, total de las cuotas (</translation>
    </message>
    <message>
        <source>), total da compra (</source>
        <translation>), total de la compra (</translation>
    </message>
    <message>
        <source>Este processo, cancelará as ordens de compra que foram liberadas para aprovação, deseja continuar ?</source>
        <translation>Este proceso cancelará las órdenes de compra liberadas para aprobación, ¿desea continuar?</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraDetalheFechamentoCondicao</name>
    <message>
        <source>Condição de Pagamento</source>
        <translation>Condición de Pago</translation>
    </message>
    <message>
        <source>Vencimento</source>
        <translation>Vencimiento</translation>
    </message>
    <message>
        <source>Valor Parcela</source>
        <translation>Valor Cuota</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Forma Pagamento</source>
        <translation>Forma Pago</translation>
    </message>
    <message>
        <source>Dados Pagamento</source>
        <translation>Datos Pago</translation>
    </message>
    <message>
        <source>Não é possível utilizar essa Forma de Pagamento porque o Fornecedor %1 está com a Preferência de Pagamento e Dados Bancários incompletos! Por favor, preencha essas informações no Cadastro da Entidade / Fornecedor para prosseguir!</source>
        <translation>¡No es posible utilizar esta Forma de Pago porque el Proveedor %1 tiene la Preferencia de Pago y los Datos Bancarios incompletos! ¡Por favor, complete esa información en el Registro de la Entidad / Proveedor para continuar!</translation>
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
    <name>compras::purchasing::TF_CotacaoCompraDetalheSolicitacao</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Adiciona Solicitação na Cotação de Compra</source>
        <translation>Agrega Solicitud a la Cotización de Compra</translation>
    </message>
    <message>
        <source>&amp;Adicionar</source>
        <translation>&amp;Agregar</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Detalhe Solicitação</source>
        <translation>&amp;Detalle Solicitud</translation>
    </message>
    <message>
        <source>Últimas &amp;Compras</source>
        <translation>Últimas &amp;Compras</translation>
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
        <source> Estoque</source>
        <translation> Stock</translation>
    </message>
    <message>
        <source> Aplicação Direta</source>
        <translation> Aplicación Directa</translation>
    </message>
    <message>
        <source> Itens Com Contrato</source>
        <translation> Ítems Con Contrato</translation>
    </message>
    <message>
        <source> Itens Sem Contrato</source>
        <translation> Ítems Sin Contrato</translation>
    </message>
    <message>
        <source>Família / Grupo</source>
        <translation>Familia / Grupo</translation>
    </message>
    <message>
        <source>Solicitações Agrupadas</source>
        <translation>Solicitudes Agrupadas</translation>
    </message>
    <message>
        <source>Solicitações de Compra Pendentes</source>
        <translation>Solicitudes de Compra Pendientes</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Nome Família</source>
        <translation>Nombre Familia</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Nome Grupo</source>
        <translation>Nombre Grupo</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Solicitud</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Un.</source>
        <translation>Un.</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Aplic. Direta</source>
        <translation>Aplic. Directa</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Solicitante</source>
        <translation>Solicitante</translation>
    </message>
    <message>
        <source>Nome Solicitante</source>
        <translation>Nombre Solicitante</translation>
    </message>
    <message>
        <source>Uso Interno</source>
        <translation>Uso Interno</translation>
    </message>
    <message>
        <source>Contratos</source>
        <translation>Contratos</translation>
    </message>
    <message>
        <source>Contrato</source>
        <translation>Contrato</translation>
    </message>
    <message>
        <source>Selecione pelo menos uma Solicitação</source>
        <translation>Seleccione por lo menos una Solicitud</translation>
    </message>
    <message>
        <source>Adicionando material(is). Por favor aguarde...</source>
        <translation>Agregando material(es). Por favor espere...</translation>
    </message>
    <message>
        <source>A solicitação %1 é de outra empresa e não pode ser incluída neste processo de compras.</source>
        <translation>La solicitud %1 es de otra empresa y no puede incluirse en este proceso de compras.</translation>
    </message>
    <message>
        <source>Solicitações de Compra originadas de Lote são agrupadas e não poderão ser inseridas individualmente. Ao confirmar, todas as Solicitações relacionadas ao Lote serão incluídas! Deseja continuar?</source>
        <translation>Las Solicitudes de Compra originadas de Lote están agrupadas y no podrán insertarse individualmente. ¡Al confirmar, todas las Solicitudes relacionadas al Lote serán incluidas! ¿Desea continuar?</translation>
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
        <source>ATENÇÃO! Não é permitido inserir um item rastreado pois existe(m) fornecedor(es) com homologação BRC não vigente . Por favor verifique.</source>
        <translation>¡ATENCIÓN! No se permite insertar un ítem rastreado pues existe(n) proveedor(es) con homologación BRC no vigente. Por favor verifique.</translation>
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
    <message>
        <source>Não é permitido misturar solicitações de compras de &quot;Aplicação Direta&quot; e &quot;Estoque&quot;  no memso processo de compras</source>
        <translation>No se permite mezclar solicitudes de compra de &quot;Aplicación Directa&quot; y &quot;Stock&quot; en el mismo proceso de compras</translation>
    </message>
    <message>
        <source>Família </source>
        <translation>Familia </translation>
    </message>
    <message>
        <source> e Grupo </source>
        <translation> y Grupo </translation>
    </message>
    <message>
        <source>Objeto de Custo </source>
        <translation>Objeto de Costo </translation>
    </message>
    <message>
        <source>Essa solicitação não pode ser incluída no processo de compras porque não possui Regras de Alçada de compras tipo &quot;Estoque&quot; para a Família: </source>
        <translation>Esta solicitud no puede incluirse en el proceso de compras porque no posee Reglas de Alzada de compras tipo &quot;Stock&quot; para la Familia: </translation>
    </message>
    <message>
        <source> e o </source>
        <translation> y el </translation>
    </message>
    <message>
        <source>Grupo: </source>
        <translation>Grupo: </translation>
    </message>
    <message>
        <source>Essa solicitação não pode ser incluída no processo de compras porque não possui Regras de Alçada de compras tipo &quot;Aplicação Direta&quot; para o </source>
        <translation>Esta solicitud no puede incluirse en el proceso de compras porque no posee Reglas de Alzada de compras tipo &quot;Aplicación Directa&quot; para el </translation>
    </message>
    <message>
        <source>Objeto de Custo: </source>
        <translation>Objeto de Costo: </translation>
    </message>
    <message>
        <source>Essa solicitação não pode ser incluída no processo de compras porque </source>
        <translation>Esta solicitud no puede incluirse en el proceso de compras porque </translation>
    </message>
    <message>
        <source> diverge da regra dos ítens já incluídos!</source>
        <translation> difiere de la regla de los ítems ya incluidos!</translation>
    </message>
    <message>
        <source>A solicitação %1 não está mais pendente: outro usuário a incluiu em um processo de compras, baixou ou alterou.</source>
        <translation>La solicitud %1 ya no está pendiente: otro usuario la incluyó en un proceso de compras, la dio de baja o la modificó.</translation>
    </message>
    <message>
        <source>Nenhuma solicitação do lote %1 está mais pendente para esta empresa: outro usuário as incluiu em um processo de compras, baixou ou alterou.</source>
        <translation>Ninguna solicitud del lote %1 sigue pendiente para esta empresa: otro usuario las incluyó en un proceso de compras, las dio de baja o las modificó.</translation>
    </message>
    <message>
        <source>Não é possivel adicionar todos os fornecedores com contrato automaticamente, pois ultrapassa o limite máximo de 5 fornecedores na cotação. Por favor, adicione manualmente!</source>
        <translation>No es posible agregar automáticamente todos los proveedores con contrato, pues supera el límite máximo de 5 proveedores en la cotización. ¡Por favor, agréguelos manualmente!</translation>
    </message>
    <message>
        <source>Existe fornecedor com contrato para esse material. Será incluso automaticamente.</source>
        <translation>Existe proveedor con contrato para este material. Será incluido automáticamente.</translation>
    </message>
    <message>
        <source>Não Houve Compras no Período de </source>
        <translation>No Hubo Compras en el Período de </translation>
    </message>
    <message>
        <source> à </source>
        <translation> a </translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>a Regra de Alçada para a </source>
        <translation>la Regla de Alzada para la </translation>
    </message>
    <message>
        <source>a Regra de Alçada para o </source>
        <translation>la Regla de Alzada para el </translation>
    </message>
    <message>
        <source>a Regra de Alçada (POR VALOR) para a </source>
        <translation>la Regla de Alzada (POR VALOR) para la </translation>
    </message>
    <message>
        <source>a Regra de Alçada (POR VALOR) para o </source>
        <translation>la Regla de Alzada (POR VALOR) para el </translation>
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
    <name>compras::purchasing::TF_CotacaoCompraEnviarOrdemCompra</name>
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
        <source>Enviar Orden(s) de Compra</source>
        <translation>Enviar Orden(es) de Compra</translation>
    </message>
    <message>
        <source>&amp;Enviar</source>
        <translation>&amp;Enviar</translation>
    </message>
    <message>
        <source>Se&amp;lecionar Todos</source>
        <translation>Se&amp;leccionar Todos</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Remitente</translation>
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
        <source>Formato Envio</source>
        <translation>Formato Envío</translation>
    </message>
    <message>
        <source>Enviar</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Não há conexão com o banco de dados.</source>
        <translation>No hay conexión con la base de datos.</translation>
    </message>
    <message>
        <source>Não foi possível abrir a conexão dos anexos: %1</source>
        <translation>No fue posible abrir la conexión de los adjuntos: %1</translation>
    </message>
    <message>
        <source>O usuário não pertence ao papel da aplicação.</source>
        <translation>El usuario no pertenece al rol de la aplicación.</translation>
    </message>
    <message>
        <source>É necessário informar o(s) fornecedor(es) que deseja enviar a ordem de compra !</source>
        <translation>Es necesario informar el(los) proveedor(es) a los que desea enviar la orden de compra !</translation>
    </message>
    <message>
        <source>Deseja enviar o E-Mail para todos os fornecedores selecionados ?</source>
        <translation>¿Desea enviar el E-Mail a todos los proveedores seleccionados ?</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra, aba Compras nos Parâmetros Materiais. Por favor verifique.</source>
        <translation>¡ATENCIÓN! No fue informado el Auto Texto del grupo Orden Compra, pestaña Compras en los Parámetros Materiales. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Não existe dados para o Envio do email. Por favor verifique os parâmetros no Cadastro de Empresa.</source>
        <translation>ATENCIÓN: No existen datos para el Envío del email. Por favor verifique los parámetros en el Registro de Empresa.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Remetente não foi informado no cadastro de Processo notificação. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El Remitente no fue informado en el registro de Proceso notificación. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Não foi informado o Auto Texto do grupo Ordem Compra nos Parâmetros Materiais. Por favor verifique.</source>
        <translation>¡ATENCIÓN! No fue informado el Auto Texto del grupo Orden Compra en los Parámetros Materiales. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O fornecedor %1 - %2 não possui e-mail de compras válido. A ordem de compra %3 não foi enviada.</source>
        <translation>¡ATENCIÓN! El proveedor %1 - %2 no tiene e-mail de compras válido. La orden de compra %3 no fue enviada.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Cada arquivo anexado deverá ter no máximo %1 Mb.<byte value="xd"/>Os Arquivos abaixo não serão anexados.<byte value="xd"/>%2</source>
        <translation>ATENCIÓN: Cada archivo adjunto deberá tener como máximo %1 Mb.</translation>
    </message>
    <message>
        <source>Arquivo: %1 Processo: %2</source>
        <translation>Archivo: %1 Proceso: %2</translation>
    </message>
    <message>
        <source>Arquivo: %1 Solicitação: %2/%3</source>
        <translation>Archivo: %1 Solicitud: %2/%3</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No fue posible grabar el archivo %1: %2</translation>
    </message>
    <message>
        <source>ATENÇÃO: Erro ao gerar a notificação de email. Por favor tente novamente.</source>
        <translation>ATENCIÓN: Error al generar la notificación de email. Por favor intente nuevamente.</translation>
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
<context>
    <name>compras::purchasing::TF_CotacaoCompraObservacao</name>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Observações e Histórico - </source>
        <translation>Observaciones e Historial - </translation>
    </message>
    <message>
        <source>Observações e Histórico</source>
        <translation>Observaciones e Historial</translation>
    </message>
    <message>
        <source>Observações &amp;Proposta</source>
        <translation>Observaciones &amp;Propuesta</translation>
    </message>
    <message>
        <source>Observações &amp;Fornecedor</source>
        <translation>Observaciones &amp;Proveedor</translation>
    </message>
    <message>
        <source>&amp;Histórico Alterações Materiais</source>
        <translation>&amp;Historial de Cambios de Materiales</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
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
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de conferencia</translation>
    </message>
    <message>
        <source>Observações e Histórico do Processo </source>
        <translation>Observaciones e Historial del Proceso </translation>
    </message>
    <message>
        <source>Korva - Sistemas Corporativos - RB</source>
        <translation>Korva - Sistemas Corporativos - RB</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
    <message>
        <source>Fornecedor:</source>
        <translation>Proveedor:</translation>
    </message>
    <message>
        <source>Histórico Alterações Materiais</source>
        <translation>Historial de Cambios de Materiales</translation>
    </message>
    <message>
        <source>Observações Proposta</source>
        <translation>Observaciones Propuesta</translation>
    </message>
    <message>
        <source>Observações Fornecedor</source>
        <translation>Observaciones Proveedor</translation>
    </message>
</context>
<context>
    <name>compras::purchasing::TF_CotacaoCompraUltimasCompras</name>
    <message>
        <source>Detalhes</source>
        <translation>Detalles</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Qtde Solicitada</source>
        <translation>Cant. Solicitada</translation>
    </message>
    <message>
        <source>Últimas Compras</source>
        <translation>Últimas Compras</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Quantidades Ajustadas</source>
        <translation>Cantidades Ajustadas</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Nota Entrada</source>
        <translation>Nota de Entrada</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Qtde Atual</source>
        <translation>Cant. Actual</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Participante</source>
        <translation>Participante</translation>
    </message>
    <message>
        <source>Qtde Ajustada</source>
        <translation>Cant. Ajustada</translation>
    </message>
    <message>
        <source>Alterar</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Alterar Remessa</source>
        <translation>Modificar Justificación</translation>
    </message>
    <message>
        <source>Justiticativa</source>
        <translation>Justificación</translation>
    </message>
</context>
</TS>
