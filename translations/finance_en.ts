<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
<context>
    <name>compras::finance::TF_CondicaoPagamentoCompra</name>
    <message>
        <source>Condições Pagamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desconto(%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Globais</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>compras::finance::TF_CondicaoPagamentoCompraDetalhe</name>
    <message>
        <source>Detalhes Condição Pagamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Código</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desconto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parcelas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forma Pagamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gerar Adiantamento</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inclui Itens Pedido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclui Itens Pedido</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soma do percentual das parcelas não atingiu 100%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fornecedor inexistente ou inativo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção! Não é permitido selecionar Gerar Adiantamento em Condição de Pagamento diferente de à vista</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atenção! Forma de Pagamento não cadatrada!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
