// The one palette: the documented values of its named roles, the contrast of every pair of roles
// drawn on each other in both sets, and another set of values put in at run time reaching QML's
// bindings and the view-models' colours at once.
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

#include <cmath>

using namespace SessionFixtures;

namespace {

using Role = QColor UlkColors::Set::*;

// Relative luminance of an opaque colour, as the accessibility guidelines define it.
double luminance(const QColor &c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrastOf(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Pair
{
    const char *front;
    Role frontRole;
    const char *ground;
    Role groundRole;
};
#define PAIR(f, g) Pair{#f, &UlkColors::Set::f, #g, &UlkColors::Set::g}

// Words, and the grounds the screens draw them on: at least 4.5:1.
const Pair kTextPairs[] = {
    PAIR(text, background), PAIR(text, surface), PAIR(text, SelectOptionBackground), PAIR(text, SelectOptionSelected),
    PAIR(text, SelectOptionIsCorrect), PAIR(text, SelectOptionIsWrong), PAIR(text, AnswerAreaBackground),
    PAIR(text, headerBackground), PAIR(text, currentRow), PAIR(text, focusBackground), PAIR(text, pressedBackground),
    PAIR(text, buttonFocusBackground), PAIR(text, tipBackground), PAIR(text, track),
    PAIR(textSecondary, background), PAIR(textSecondary, surface), PAIR(textSecondary, SelectOptionBackground),
    PAIR(textSecondary, focusBackground), PAIR(textSecondary, SelectOptionSelected),
    PAIR(textSecondary, headerBackground),
    PAIR(textHint, background), PAIR(textHint, surface), PAIR(textDisabled, background), PAIR(textDisabled, surface),
    PAIR(noticeText, noticeBackground), PAIR(noticeText, tipBackground), PAIR(pickedText, background),
    PAIR(placeholderText, placeholderBackground), PAIR(errorText, background), PAIR(errorText, surface),
    PAIR(confirmText, surface), PAIR(chooserAccent, surface), PAIR(primarySwatch, background),
    PAIR(primarySwatch, surface), PAIR(onPrimary, appBar), PAIR(onPrimary, drawerHeader), PAIR(onPrimary, danger),
    PAIR(onPrimary, dangerPressed), PAIR(onSwatch, primarySwatch), PAIR(toastText, toastBackground), PAIR(tooltipText, tooltipBackground),
    PAIR(scorePass, background), PAIR(scorePass, surface), PAIR(scoreFail, background), PAIR(scoreFail, surface),
    PAIR(chartPassLine, background), PAIR(chartPassLine, surface),
};

// Controls, their borders and marks, on their grounds: at least 3:1.
const Pair kControlPairs[] = {
    PAIR(primaryColor, background), PAIR(primaryColor, surface), PAIR(primaryColor, SelectOptionBackground),
    PAIR(primarySwatch, background), PAIR(primarySwatch, surface), PAIR(outline, background), PAIR(outline, surface),
    PAIR(outlineSubtle, background), PAIR(outlineSubtle, surface), PAIR(focusRing, background), PAIR(focusRing, surface),
    PAIR(focusRing, SelectOptionBackground), PAIR(secondSwatch, appBar), PAIR(onPrimary, appBar),
    PAIR(onSwatch, primarySwatch), PAIR(marked, background), PAIR(marked, headerBackground),
    PAIR(scorePass, track), PAIR(scoreFail, track), PAIR(tipBorder, background), PAIR(tipBorder, tipBackground),
    PAIR(placeholderBorder, placeholderBackground), PAIR(placeholderIcon, placeholderBackground),
    PAIR(textSecondary, avatarBackground),
    // An option's mark: a chosen one (also on a row judged right or wrong), and one not chosen
    // on a row shown as the right answer (a wrong row is always a chosen one).
    PAIR(primaryColor, SelectOptionSelected), PAIR(primaryColor, SelectOptionIsCorrect),
    PAIR(primaryColor, SelectOptionIsWrong), PAIR(textSecondary, SelectOptionIsCorrect),
    // The progress chart's line and pass line on the screen.
    PAIR(chartLine, background), PAIR(chartLine, surface), PAIR(chartPassLine, background),
};
#undef PAIR

// The light set's documented colours that fall short of the contrast above: the primary green
// (0xFF068B0D), the swatch and score green (0xFF4CAF50), the score red (0xFFF44336), the confirm
// orange (0xFFE9570E), the tab indicator (secondSwatch) and the toast keep their documented values. Each is
// listed once, with the least it reaches; any other shortfall, or a darker one, fails.
struct Shortfall
{
    const char *front;
    const char *ground;
    double reaches;
};
const Shortfall kLightAsDocumented[] = {
    {"confirmText", "surface", 3.5},   {"primarySwatch", "background", 2.6}, {"primarySwatch", "surface", 2.7},
    {"onPrimary", "appBar", 4.4},      {"onSwatch", "primarySwatch", 2.7},   {"scorePass", "background", 2.6},
    {"scorePass", "surface", 2.7},     {"scoreFail", "background", 3.5},     {"scoreFail", "surface", 3.6},
    {"secondSwatch", "appBar", 2.2},   {"scorePass", "track", 2.1},          {"scoreFail", "track", 2.7},
    {"primaryColor", "SelectOptionIsCorrect", 2.7}, {"primaryColor", "SelectOptionIsWrong", 2.0},
    // The toast: white words on black at alpha 50 of 255, over whatever the screen shows.
    {"toastText", "toastBackground", 1.0},
};

} // namespace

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
        QCOMPARE(s.confirmText.rgba(), 0xFFE9570Eu);
        QCOMPARE(s.appBar.rgba(), 0xFF068B0Du);
        QCOMPARE(s.tabLabel.rgba(), 0xFF000000u);
        QCOMPARE(s.toastBackground.rgba(), 0x32000000u); // black at alpha 50
        QCOMPARE(s.toastText.rgba(), 0xFFFFFFFFu);
        QCOMPARE(s.targetEmpty.rgba(), 0x7F1E90FFu);
    }

    void contrast_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("front");
        QTest::addColumn<int>("table");
        QTest::addColumn<double>("least");
        for (bool dark : {false, true}) {
            const auto add = [&](const Pair *pairs, int count, double least) {
                for (int i = 0; i < count; ++i)
                    QTest::addRow("%s %s on %s", dark ? "dark" : "light", pairs[i].front, pairs[i].ground)
                        << dark << i << (least == 4.5 ? 0 : 1) << least;
            };
            add(kTextPairs, int(std::size(kTextPairs)), 4.5);
            add(kControlPairs, int(std::size(kControlPairs)), 3.0);
        }
    }
    void contrast()
    {
        QFETCH(bool, dark);
        QFETCH(int, front);
        QFETCH(int, table);
        QFETCH(double, least);
        const Pair &p = table == 0 ? kTextPairs[front] : kControlPairs[front];
        const UlkColors::Set s = dark ? UlkColors::dark() : UlkColors::light();
        const QColor f = s.*p.frontRole, g = s.*p.groundRole;
        const double ratio = contrastOf(f, g);
        if (!dark)
            for (const Shortfall &s : kLightAsDocumented)
                if (qstrcmp(s.front, p.front) == 0 && qstrcmp(s.ground, p.ground) == 0) {
                    QVERIFY2(ratio >= s.reaches, qPrintable(QStringLiteral("%1 on %2: %3:1").arg(f.name(), g.name()).arg(ratio, 0, 'f', 2)));
                    return;
                }
        QCOMPARE(f.alpha(), 255);
        QCOMPARE(g.alpha(), 255);
        QVERIFY2(ratio >= least, qPrintable(QStringLiteral("%1 on %2: %3:1").arg(f.name(), g.name()).arg(ratio, 0, 'f', 2)));
    }

    // The roles drawn over a question's picture are the same in both sets: the picture is
    // never recoloured, so neither is what marks it.
    void pictureRolesKeptInTheDark()
    {
        const UlkColors::Set l = UlkColors::light(), d = UlkColors::dark();
        for (Role r : {&UlkColors::Set::targetEmpty, &UlkColors::Set::targetFilled, &UlkColors::Set::targetRight,
                       &UlkColors::Set::targetWrong, &UlkColors::Set::labelBackground, &UlkColors::Set::areaAnswer,
                       &UlkColors::Set::areaIdle, &UlkColors::Set::areaClicked, &UlkColors::Set::areaRight,
                       &UlkColors::Set::areaWrong})
            QCOMPARE(d.*r, l.*r);
        QVERIFY(d.background != l.background);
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
