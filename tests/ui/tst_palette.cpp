// The one palette: the documented values of its named roles, and another set of values put in
// at run time reaching QML's bindings and the view-models' colours at once.
#include <QtQml/QQmlExtensionPlugin>
Q_IMPORT_QML_PLUGIN(VelmoraPlugin)

#include "QmlGuard.h"
#include "SessionFixtures.h"

#include "ui/common/UlkColors.h"
#include "ui/exam/QuestionPageModel.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

using namespace SessionFixtures;

class TstPalette : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        UlkColors::instance()->setColors(UlkColors::light());
        QmlGuard::verifyClean();
    }

    void documentedValues()
    {
        const UlkColors::Set s = UlkColors::light();
        QCOMPARE(s.primaryColor.rgba(), 0xFF068B0Du);
        QCOMPARE(s.primarySwatch.rgba(), 0xFF4CAF50u);
        QCOMPARE(s.secondSwatch.rgba(), 0xFF81C784u);
        QCOMPARE(s.SelectOptionBackground.rgba(), 0xFFEEEEEEu);
        QCOMPARE(s.SelectOptionSelected.rgba(), 0xFFE0E0E0u);
        QCOMPARE(s.SelectOptionIsCorrect.rgba(), 0xFFA5D6A7u);
        QCOMPARE(s.SelectOptionIsWrong.rgba(), 0xFFEF9A9Au);
        QCOMPARE(s.AnswerAreaBackground.rgba(), 0xFFBBDEFBu);
        QCOMPARE(s.scorePass.rgba(), 0xFF4CAF50u);
        QCOMPARE(s.scoreFail.rgba(), 0xFFF44336u);
        QCOMPARE(s.targetEmpty.rgba(), 0x7F1E90FFu);
    }

    void anotherSetReachesEveryBinding()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Velmora\nRectangle { color: UlkColors.primaryColor }", QUrl());
        std::unique_ptr<QObject> item(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        QCOMPARE(item->property("color").value<QColor>(), UlkColors::light().primaryColor);

        // A page's option rows, as a view-model colours them.
        Profile profile;
        profile.init();
        InitExam attempt;
        startNew(attempt, examOf({choiceQuestion(SingleChoice, QStringLiteral("A"))}));
        ExamRun run(attempt);
        run.open();
        QuestionPageModel page(&run, 0);
        ChoiceListModel *rows = page.choices();
        QSignalSpy repainted(rows, &QAbstractItemModel::dataChanged);

        UlkColors::Set other = UlkColors::light();
        other.primaryColor = QColor(Qt::black);
        other.SelectOptionBackground = QColor(Qt::darkGray);
        QSignalSpy changed(UlkColors::instance(), &UlkColors::paletteChanged);
        UlkColors::instance()->setColors(other);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(item->property("color").value<QColor>(), QColor(Qt::black));
        QCOMPARE(repainted.size(), 1);
        QCOMPARE(rows->data(rows->index(1), ChoiceListModel::ColorRole).toString(), UlkColors::argbName(Qt::darkGray));
        profile.cleanup();
    }
};

VELMORA_UI_TEST_MAIN(TstPalette)
#include "tst_palette.moc"
