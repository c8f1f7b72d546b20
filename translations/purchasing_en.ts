<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="pt_BR">
    <context>
        <name>TF_CotacaoCompraDetalhe</name>
        <message>
            <source>Valor Ideal</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> menor que o ideal</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source> maior que o ideal</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>compras::purchasing::TF_CotacaoCompra</name>
        <message>
            <source>Compra de Suprimentos</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Empresa</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Período</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Situação</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Pendente</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Liberado Aprovação</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Aprovado</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Reprovado</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Aguardando Recebimento</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Recebidas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Baixadas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>&amp;Localiza</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Localiza um registro</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>En&amp;viar O.C.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enviar a(s) orden(s) de compra do processo selecionado</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Histórico Prorrogação</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Enviar O.C.</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Ano</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Mês</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Processo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Descrição</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Redespacho</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Contrato</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Abertura</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Cotações</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Usuário</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Local Entrega</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Orden(s) Compra</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Histórico de Prorrogação do processo selecionado</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>compras::purchasing::TF_CotacaoCompraHistorico</name>
        <message>
            <source>Histórico de Alterações Efetuadas</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Data</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Usuário</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Campo</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Valor Anterior</source>
            <translation type="unfinished" />
        </message>
        <message>
            <source>Valor Novo</source>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>TF_CotacaoCompra</name>
        <message>
            <source>Compra de Suprimentos</source>
            <translation>Supply Purchasing</translation>
        </message>
        <message>
            <source>Empresa</source>
            <translation>Company</translation>
        </message>
        <message>
            <source>Período</source>
            <translation>Period</translation>
        </message>
        <message>
            <source>Situação</source>
            <translation>Status</translation>
        </message>
        <message>
            <source>Pendente</source>
            <translation>Pending</translation>
        </message>
        <message>
            <source>Liberado Aprovação</source>
            <translation>Released for Approval</translation>
        </message>
        <message>
            <source>Aprovado</source>
            <translation>Approved</translation>
        </message>
        <message>
            <source>Reprovado</source>
            <translation>Rejected</translation>
        </message>
        <message>
            <source>Aguardando Recebimento</source>
            <translation>Awaiting Receipt</translation>
        </message>
        <message>
            <source>Recebidas</source>
            <translation>Received</translation>
        </message>
        <message>
            <source>Baixadas</source>
            <translation>Written Off</translation>
        </message>
        <message>
            <source>&amp;Localiza</source>
            <translation>&amp;Find</translation>
        </message>
        <message>
            <source>En&amp;viar O.C.</source>
            <translation>Send P.&amp;O.</translation>
        </message>
    </context>
    <context>
        <name>TF_CotacaoCompraHistorico</name>
        <message>
            <source>Histórico de Alterações Efetuadas</source>
            <translation>Change History</translation>
        </message>
    </context>
</TS>
