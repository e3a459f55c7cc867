/*
 * Checks how hovering over the main grid builds a tooltip and a jump target for the cell under the
 * pointer. The checks run against the embedded demo database and a small dictionary of extra
 * links. Grid stands in for the window's table list and grid, with 1-based data rows and a
 * selected row. initTestCase builds the demo server, dictionary, references and resolver once, and
 * init gives each test a fresh JumpState, Hover and two-row class-of-service grid.
 * gridData_MouseMove returns an update, or nothing while the pointer stays in the same cell, and
 * fills the JumpState's jump table, identifier and text.
 */
#include "demoserver.h"
#include "navigation/hover.h"
#include "navigation/hovergrid.h"
#include "navigation/jumpstate.h"
#include "navigation/objectresolver.h"
#include "navigation/references.h"
#include "demoserver/content/landmarks.h"
#include "platform/xml/document.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

using namespace demo::landmarks;

// The main window's table list and data grid, as the hover reads them.
class Grid final : public navigation::HoverGrid {
public:
    QString table;
    QStringList headers;
    QList<QStringList> rows; // data rows; grid row 1 is rows[0]
    // The selected row, which can differ from the row under the pointer.
    int currentRow = 1;

    QString currentTableName() const override { return table; }
    QString columnHeader(int column) const override { return headers.value(column); }
    // Row 0 is the header row, so grid row r reads rows[r - 1]; rows or columns out of range give
    // empty text.
    QString cellText(int row, int column) const override { return rows.value(row - 1).value(column); }
    QString currentRowText(const QString &header) const override
    {
        // An unknown header gives index -1, which also reads as empty text.
        return cellText(currentRow, int(headers.indexOf(header)));
    }
};

// Links the demo's dictionary does not need to have: a greeting reference and a
// link whose target is missing.
const char *const dictionaryText = R"(<orviadatadictionary><tables>
<table name="vw_greetingrule"><links>
  <link objectid="callhandlerobjectid"><linkdata table="tbl_greeting"/></link>
  <link objectid="brokenlinkobjectid"><linkdata/></link>
</links></table>
</tables></orviadatadictionary>)";

class HoverTest final : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void ownIdentifierDescribesTheRow();
    void sameCellRunsNothing();
    void headerRowClearsTooltipKeepsText();
    void shortHeaderNeverShowsTooltip();
    void columnWithoutTarget();
    void fallbackColumn();
    void greetingUsesTheSelectedRowsType_data();
    void greetingUsesTheSelectedRowsType();
    void tooltipSwitchedOffKeepsTheJumpCaption();
    void errorsAreReportedOnce();

private:
    std::unique_ptr<DemoServer> server_;
    xml::Document dictionary_;
    std::unique_ptr<navigation::References> references_;
    std::unique_ptr<navigation::ObjectResolver> resolver_;
    std::unique_ptr<navigation::JumpState> jump_;
    std::unique_ptr<navigation::Hover> hover_;
    Grid grid_;
};

void HoverTest::initTestCase()
{
    server_ = std::make_unique<DemoServer>();
    QVERIFY2(server_->isValid(), qPrintable(server_->failure()));
    QVERIFY(dictionary_.loadText(QString::fromLatin1(dictionaryText)));
    references_ = std::make_unique<navigation::References>(dictionary_);
    // The resolver works on the server's directory connection.
    resolver_ = std::make_unique<navigation::ObjectResolver>(server_->connection());
}

void HoverTest::cleanupTestCase()
{
    // The hover uses the resolver, which was built on the server's connection, so both are
    // released before the server.
    hover_.reset();
    resolver_.reset();
    server_.reset();
}

void HoverTest::init()
{
    jump_ = std::make_unique<navigation::JumpState>();
    hover_ = std::make_unique<navigation::Hover>(*references_, *resolver_, *jump_);
    // A fresh Grid also puts the selected row back to 1.
    grid_ = Grid();
    grid_.table = QStringLiteral("vw_COS");
    grid_.headers = {QStringLiteral("ObjectID"), QStringLiteral("DisplayName"),
                     QStringLiteral("RestrictionTableObjectID")};
    // The second row's class of service has no display name.
    grid_.rows = {{QLatin1StringView(standardCos), QStringLiteral("Standard"), QString()},
                  {QLatin1StringView(cosWithoutName), QString(), QString()}};
}

void HoverTest::ownIdentifierDescribesTheRow()
{
    // Row 1, column 0 is the standard class of service's own identifier; the last argument turns
    // tooltips on.
    const auto update = hover_->gridData_MouseMove(1, 0, grid_, true);
    QVERIFY(update);
    const QString name = server_->value(QStringLiteral("select DisplayName from tbl_Cos where "
                                                       "ObjectID='%1'").arg(standardCos));
    // The expected text is the type caption, a CRLF, then the display name read from the database.
    const QString text = QStringLiteral("Class of Service\r\nDisplay Name=") + name;
    QCOMPARE(update->tooltip, text);
    QCOMPARE(jump_->strObjectIDText, text);
    // Jump stays in the same table.
    QCOMPARE(jump_->strJumpTable, QStringLiteral("vw_COS"));
    QCOMPARE(jump_->strJumpObjectID, QLatin1StringView(standardCos));
    QCOMPARE(update->errors, QStringList());
}

void HoverTest::sameCellRunsNothing()
{
    QVERIFY(hover_->gridData_MouseMove(1, 0, grid_, true));
    // Even a changed grid is not looked at again while the pointer stays.
    grid_.rows[0][0] = QLatin1StringView(cosWithoutName);
    QVERIFY(!hover_->gridData_MouseMove(1, 0, grid_, true));
    QVERIFY(jump_->strObjectIDText.startsWith(QStringLiteral("Class of Service")));
    // Another cell is.
    const auto update = hover_->gridData_MouseMove(2, 0, grid_, true);
    QVERIFY(update);
    // For the class of service without a name, the tooltip is only the table name.
    QCOMPARE(update->tooltip, QStringLiteral("vw_COS"));
    // After a reload the same cell is examined again.
    hover_->forgetCell();
    QVERIFY(hover_->gridData_MouseMove(2, 0, grid_, true));
}

void HoverTest::headerRowClearsTooltipKeepsText()
{
    QVERIFY(hover_->gridData_MouseMove(1, 0, grid_, true));
    const QString text = jump_->strObjectIDText;
    QVERIFY(!text.isEmpty());
    // Row 0 is the header, so the tooltip is cleared but the jump text from the last cell stays;
    // the same holds for column -1.
    const auto header = hover_->gridData_MouseMove(0, 0, grid_, true);
    QVERIFY(header);
    QCOMPARE(header->tooltip, QString());
    QCOMPARE(jump_->strObjectIDText, text);
    const auto outside = hover_->gridData_MouseMove(5, -1, grid_, true);
    QVERIFY(outside);
    QCOMPARE(outside->tooltip, QString());
    QCOMPARE(jump_->strObjectIDText, text);
}

void HoverTest::shortHeaderNeverShowsTooltip()
{
    grid_.headers[0] = QStringLiteral("handler");
    // Visiting another cell first makes column 0 a fresh cell; under the header handler, that cell
    // yields no jump text.
    QVERIFY(hover_->gridData_MouseMove(1, 1, grid_, true));
    QVERIFY(hover_->gridData_MouseMove(1, 0, grid_, true));
    QCOMPARE(jump_->strObjectIDText, QString());
}

void HoverTest::columnWithoutTarget()
{
    QVERIFY(hover_->gridData_MouseMove(1, 0, grid_, true));
    const auto update = hover_->gridData_MouseMove(1, 1, grid_, true);
    QVERIFY(update);
    // DisplayName holds no identifier to follow, so the tooltip, the jump text and its caption are
    // all empty.
    QCOMPARE(update->tooltip, QString());
    QCOMPARE(jump_->strObjectIDText, QString());
    QCOMPARE(navigation::jumpCaption(jump_->strObjectIDText), QString());
}

void HoverTest::fallbackColumn()
{
    grid_.table = QStringLiteral("vw_Location");
    grid_.headers = {QStringLiteral("ObjectID"), QStringLiteral("Admin_UserObjectID")};
    grid_.rows = {{QLatin1StringView(localLocation), QLatin1StringView(exampleSubscriber)}};
    // No dictionary entry covers vw_Location, yet the Admin_UserObjectID column still resolves to
    // a user in tbl_User.
    const auto update = hover_->gridData_MouseMove(1, 1, grid_, true);
    QVERIFY(update);
    QVERIFY2(update->tooltip.startsWith(QStringLiteral("User\r\nDisplay Name=")),
             qPrintable(update->tooltip));
    QCOMPARE(jump_->strJumpTable, QStringLiteral("tbl_User"));
}

void HoverTest::greetingUsesTheSelectedRowsType_data()
{
    QTest::addColumn<int>("selectedRow");
    QTest::addColumn<QString>("objectId");
    QTest::addColumn<bool>("found");

    // The type comes from the selected row, not from the row under the pointer.
    QTest::newRow("type of the selected row")
        << 2 << QLatin1StringView(operatorHandler) + QStringLiteral(":1") << true;
    // The pointer is always on row 1, whose type is empty; here the selected row is row 1 too, so
    // no type is appended to the identifier.
    QTest::newRow("selected row without a type") << 1 << QString(operatorHandler) << false;
}

void HoverTest::greetingUsesTheSelectedRowsType()
{
    QFETCH(int, selectedRow);
    QFETCH(QString, objectId);
    QFETCH(bool, found);

    grid_.table = QStringLiteral("vw_GreetingRule");
    grid_.headers = {QStringLiteral("CallHandlerObjectID"), QStringLiteral("GreetingType")};
    grid_.rows = {{QLatin1StringView(operatorHandler), QString()},
                  {QLatin1StringView(operatorHandler), QStringLiteral("1")}};
    grid_.currentRow = selectedRow;
    // Precondition from the demo data: the handler has exactly one greeting of type 1.
    QVERIFY(server_->value(QStringLiteral("select count(*) from tbl_Greeting where "
                                          "CallHandlerObjectID='%1' and GreetingType=1")
                               .arg(operatorHandler))
            == QStringLiteral("1"));

    const auto update = hover_->gridData_MouseMove(1, 0, grid_, true);
    QVERIFY(update);
    QCOMPARE(jump_->strJumpObjectID, objectId);
    // The dictionary's callhandlerobjectid link sends the jump to tbl_greeting, spelled as in the
    // dictionary.
    QCOMPARE(jump_->strJumpTable, QStringLiteral("tbl_greeting"));
    // When the typed identifier matches no greeting, the tooltip is only the target table name.
    if (found)
        QVERIFY2(update->tooltip.startsWith(QStringLiteral("Greeting\r\nAction=")),
                 qPrintable(update->tooltip));
    else
        QCOMPARE(update->tooltip, QStringLiteral("tbl_greeting"));
}

void HoverTest::tooltipSwitchedOffKeepsTheJumpCaption()
{
    // With tooltips off there is no tooltip, yet the jump text is still filled.
    const auto update = hover_->gridData_MouseMove(1, 0, grid_, false);
    QVERIFY(update);
    QCOMPARE(update->tooltip, QString());
    QVERIFY(jump_->strObjectIDText.startsWith(QStringLiteral("Class of Service\r\n")));
    const QString caption = navigation::jumpCaption(jump_->strObjectIDText);
    // jumpCaption turns the CRLF into two spaces, giving a single line.
    QVERIFY(caption.startsWith(QStringLiteral("Class of Service  Display Name=")));
    QVERIFY(!caption.contains(QLatin1Char('\r')) && !caption.contains(QLatin1Char('\n')));
}

void HoverTest::errorsAreReportedOnce()
{
    grid_.table = QStringLiteral("vw_GreetingRule");
    grid_.headers = {QStringLiteral("BrokenLinkObjectID")};
    // BrokenLinkObjectID's dictionary link names no target table, and that link is what produces
    // the error.
    grid_.rows = {{QStringLiteral("A")}, {QStringLiteral("B")}, {QStringLiteral("C")}};
    const QString error = QStringLiteral(
        "Error 94 (Invalid use of Null) in procedure strExternalReference of Form frmMain");

    const auto first = hover_->gridData_MouseMove(1, 0, grid_, true);
    QVERIFY(first);
    QCOMPARE(first->errors, QStringList{error});
    const auto second = hover_->gridData_MouseMove(2, 0, grid_, true);
    QVERIFY(second);
    // The same error is not reported again for another cell until forgetReportedErrors clears the
    // record.
    QCOMPARE(second->errors, QStringList());
    hover_->forgetReportedErrors();
    const auto third = hover_->gridData_MouseMove(3, 0, grid_, true);
    QVERIFY(third);
    QCOMPARE(third->errors, QStringList{error});
}

} // namespace

KASKEL_TEST(HoverTest)
#include "tst_hover.moc"
