// A supplier's attached document: stored in the database from the chosen file, opened from a
// private folder of the user's temporary folder, removed without a question.

#include "workspace_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testing_support;

namespace {

class AnexoTest : public WorkspaceTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(temp.isValid());
        // The attachments' folder lives under the temporary folder: one of this test's own.
        qputenv("TMPDIR", temp.path().toUtf8());
        WorkspaceTest::SetUp();
    }
    QString arquivo(const QString& nome, const QByteArray& bytes) {
        QDir(temp.path()).mkpath("origem");
        const QString caminho = temp.path() + "/origem/" + nome;
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return caminho;
    }
    QString pastaPrivada() const {
        return QDir(temp.path()).filePath(QStringLiteral("compras-anexos-%1").arg(getuid()));
    }
    QTemporaryDir temp;
};

TEST_F(AnexoTest, AttachOpenAndRemove) {
    abre(2, [&] {
        PainelFornecedor* p = painel(3);
        EXPECT_EQ(p->txtAnexo->text(), "Nenhum");
        QByteArray bytes("proposta\0com bytes \xff\xfe", 22);
        ui->answerFile(arquivo("Proposta DTI.pdf", bytes));
        p->btnAdicDocumento->click();
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
        EXPECT_EQ(ui->fileDialogs.size(), 1);
        EXPECT_EQ(p->txtAnexo->text(), "Proposta DTI.pdf");
        EXPECT_EQ(fornecedor(3)->state(), compras::data::DataSetState::Edit);
        EXPECT_EQ(colunaFornecedor(2, 3, "nome_anexo"), "Proposta DTI.pdf");
        EXPECT_EQ(colunaFornecedor(2, 3, "encode(anexo, 'hex')"),
                  QString::fromLatin1(bytes.toHex()));

        // Opening writes the stored bytes into the private folder and hands the file to the system.
        QTest::mouseClick(p->txtAnexo, Qt::LeftButton);
        ASSERT_EQ(ui->opened.size(), 1);
        const QFileInfo aberto(ui->opened[0]);
        EXPECT_EQ(aberto.absolutePath(), pastaPrivada());
        EXPECT_EQ(aberto.fileName(), "Proposta DTI.pdf");
        QFile f(aberto.filePath());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), bytes);
        struct stat st {};
        ASSERT_EQ(stat(QFile::encodeName(pastaPrivada()).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        EXPECT_EQ(st.st_uid, getuid());

        p->btnExcDocumento->click();
        EXPECT_EQ(ui->messages.size(), 0u); // no question
        EXPECT_EQ(p->txtAnexo->text(), "Nenhum");
        EXPECT_EQ(colunaFornecedor(2, 3, "coalesce(nome_anexo, 'null')"), "null");
        EXPECT_EQ(colunaFornecedor(2, 3, "anexo is null"), "t");
        // Saving the supplier afterwards does not store "Nenhum" as a file name.
        compras::data::guarded([&] { w->AtualizaDadosFornecedor(3); });
        EXPECT_EQ(colunaFornecedor(2, 3, "coalesce(nome_anexo, 'null')"), "null");
        // Nothing stored: opening writes and opens nothing.
        QTest::mouseClick(p->txtAnexo, Qt::LeftButton);
        EXPECT_EQ(ui->opened.size(), 1);
        EXPECT_TRUE(erros.textos.isEmpty()) << erros.textos.join('\n').toStdString();
    });
}

// A type the system has no program for: the buyer is told so, naming the file.
TEST_F(AnexoTest, NoProgramForTheTypeIsSaid) {
    abre(2, [&] {
        PainelFornecedor* p = painel(3);
        ui->answerFile(arquivo("Proposta.pdf", "dados"));
        p->btnAdicDocumento->click();
        ASSERT_TRUE(erros.textos.isEmpty()) << erros.textos.join(QChar(10)).toStdString();
        ASSERT_EQ(p->txtAnexo->text(), "Proposta.pdf");
        ui->systemOpens = false;
        ui->answer(compras::ui::Ok);
        compras::data::guarded([&] { w->AbreAnexo(p); });
        ASSERT_EQ(ui->opened.size(), 1);
        ASSERT_NE(ui->lastMessage(), nullptr);
        EXPECT_EQ(ui->lastMessage()->kind, compras::ui::MessageKind::Error);
        EXPECT_EQ(ui->lastMessage()->text,
                  "Não foi possível abrir \"Proposta.pdf\": não há um programa registrado no "
                  "sistema para este tipo de arquivo.");
    });
}

// A stored name with folders in it is written under its last part only, inside the folder. (The
// database refuses such a name now; one stored before its check is planted with the check set
// aside.)
TEST_F(AnexoTest, StoredNameCannotLeaveThePrivateFolder) {
    testing_support::TestDatabase::instance().exec(
        "alter table korva_mat.cotacao_compra_fornecedor drop constraint nome_anexo_arquivo; "
        "update korva_mat.cotacao_compra_fornecedor set anexo = 'abc'::bytea, nome_anexo = "
        "'../../..\\\\x\\\\..\\\\evil.pdf' where codigo_fornecedor = 1026; "
        "alter table korva_mat.cotacao_compra_fornecedor add constraint nome_anexo_arquivo "
        "check (nome_anexo !~ '[/\\\\[:cntrl:]]' and nome_anexo not in ('.', '..')) not valid");
    abre(3, [&] {
        PainelFornecedor* p = painel(2);
        w->AbreAnexo(p);
        ASSERT_EQ(ui->opened.size(), 1);
        EXPECT_EQ(ui->opened[0], pastaPrivada() + "/evil.pdf");
        EXPECT_FALSE(QFileInfo::exists(temp.path() + "/evil.pdf"));
        // A folder of that name that is not a real folder of ours is not written into.
        QDir(pastaPrivada()).removeRecursively();
        ASSERT_EQ(symlink(QFile::encodeName(temp.path()).constData(),
                          QFile::encodeName(pastaPrivada()).constData()),
                  0);
        compras::data::guarded([&] { w->AbreAnexo(p); });
        EXPECT_EQ(ui->opened.size(), 1);
        ASSERT_EQ(erros.textos.size(), 1);
        EXPECT_TRUE(erros.textos[0].contains("não pertence")) << erros.textos[0].toStdString();
    });
}

TEST_F(AnexoTest, MissingFileIsRefused) {
    abre(2, [&] {
        ui->answerFile(temp.path() + "/nao-existe.pdf").answer(compras::ui::Ok);
        painel(3)->btnAdicDocumento->click();
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->lastMessage()->kind, compras::ui::MessageKind::Error);
        EXPECT_EQ(ui->lastMessage()->text, "O arquivo não foi encontrado!");
        EXPECT_EQ(painel(3)->txtAnexo->text(), "Nenhum");
        EXPECT_EQ(fornecedor(3)->state(), compras::data::DataSetState::Browse);
        EXPECT_TRUE(erros.textos.isEmpty());
    });
}

} // namespace
