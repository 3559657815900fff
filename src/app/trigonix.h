// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window. Data flows one way through it:
//
//   fields and switches --calculate()--> findTriangles() --> itemList rows
//   selected row --> selectedValues --> showDeviation() (readout)
//                                   --> drawTriangle() --> scene --> graphicsView
//   Find Angle --> a candidate's row drawn as the selected row would be
//   Find Brace --> showBrace() --> drawnBrace --> scene
//   scene --saveImage()--> PNG file in the working directory
//   drawing's context menu and File menu --saveSvg()--> SVG file,
//       --exportLDraw()--> .ldr model, --saveBuildSheet()--> PDF,
//       --showPartsList()--> partsList (of the row or of drawnBrace)
//   selected row --copyRow()--> clipboard, tab-separated with the column titles
//
// The search and the brick geometry are plain code in their own libraries;
// the members here only read the widgets and turn results into items.

#include "app/myscene.h"
#include "core/saving/savefile.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class LongWorkControls;
class QAction;
class QIODevice;
class QMenu;
class partsList;

namespace Trigonix {
namespace Brace {
struct BraceBuild;
struct BraceCandidate;
} // namespace Brace
struct AngleCandidate;
struct SearchOptions;
struct ShownRow;
struct TriangleValues;
} // namespace Trigonix

class findAngle;
class findBrace;

namespace Ui {
class trigonix;
}

class trigonix : public QMainWindow
{
    Q_OBJECT

public:
    explicit trigonix(QWidget *parent = nullptr);
    ~trigonix() override;

    // Scales the window by the screen's density, alike in Qt 5 and Qt 6.
    // Call before the application object is created.
    static void prepareHighDpi();

    // A scale variable as it was asked for and as it is used.
    struct ScaleBound
    {
        QByteArray variable;
        QByteArray asked;
        QByteArray used;
    };
    // Brings a scale factor (QT_SCALE_FACTOR, or each factor of
    // QT_SCREEN_SCALE_FACTORS, "2" or "HDMI-1=2;DP-1=1.5") within what a
    // screen can show, before the application object reads it: at 1000 the
    // window grew past gigabytes. At 8 the smallest window (1200 x 640) is
    // wider than an 8K screen; below a quarter nothing in it can be read.
    // What it changed, if anything, for scaleBoundWarning() once the
    // translations are in.
    static std::optional<ScaleBound> boundScaleFactor(const char *variable = "QT_SCALE_FACTOR");
    static QString scaleBoundWarning(const ScaleBound &bound);
    static constexpr double smallestScaleFactor = 0.25;
    static constexpr double largestScaleFactor = 8;

    // Moves a dialog of this window onto the window's screen, inside its
    // free area, beside the drawing where there is room.
    void placeDialog(QWidget *dialog) const;

    // Search and result table
    void calculate();
    void addRow(float length, float height, float hypotenuse, float angle);
    void showDeviation(float hypotenuse);
    // Sets the fields and switches so that the list holds the candidate's
    // triangle, calculates, and selects, shows and draws its row. The
    // finder's tolerance text stands in where the candidate's own does not
    // fit the field.
    // Where the candidate's row is in the list already, it is selected
    // there and the fields stay; else the fields widen the builder's search
    // to list it (or take the candidate's own), which Edit > Undo takes back.
    void showCandidate(const Trigonix::AngleCandidate &candidate, const QString &toleranceText);
    // Brings back the fields and list a Show in Main Window changed.
    void undoShowCandidate();
    void copyRow();
    // Draws a brace instead of the selected row, which is deselected; the
    // exports and the parts list then apply to the brace until a row is
    // chosen again.
    void showBrace(const Trigonix::Brace::BraceCandidate &candidate);
    // The finders, opened (once) and brought to the front.
    findAngle *openAngleFinder();
    findBrace *openBraceFinder();

    // Drawing
    void drawTriangle();
    // What the drawing's title says of a row: its angle first, then its
    // lengths; a turned row the angle it stands at.
    static QString rowTitle(const Trigonix::ShownRow &row);
    // And of a brace: its angle, then its holes and side.
    static QString braceTitleText(const Trigonix::Brace::BraceBuild &build);
    void fitDrawing();
    void drawBrick(int x, int y, int n, int studs);
    void drawOffsetBrick(int x, int y, int n, int studs);
    void drawRotatedBrick(int x, int y, int n, float angle, int studs);
    void drawRotatedOffsetBrick(int x, int y, int n, float angle, int studs);
    void drawPlate(int x, int y, int n, int studs);

    // Export
    void saveImage();
    // Save Image scales a larger picture down to this many pixels; a test may
    // lower it to try the scaling without writing a hundred megapixels.
    qint64 largestSavedPixels;
    void saveSvg();
    void exportLDraw();
    void saveBuildSheet();

    // The parts of the selected row in a window of their own, which follows
    // the selection until it is closed.
    void showPartsList();

    // Asks where to save: the dialog's caption, the proposed file name and
    // the file type filter; an empty answer cancels. A file dialog unless
    // replaced (tests answer here instead).
    std::function<QString(const QString &caption, const QString &suggested, const QString &filter)>
        chooseSaveFileName;
    // Asks whether to replace the named read-only file; false keeps it. A
    // message box unless replaced (tests answer here instead).
    std::function<bool(const QString &fileName)> confirmReplacingReadOnly;
    // An LDraw model with each side a submodel: the export dialog's check
    // box, kept for the next export of the session.
    bool ldrawMultiPart = false;

public slots:
    void zoom_View();

private slots:
    void on_saveButton_clicked();
    void on_calculateButton_clicked();
    void on_quitButton_clicked();
    void on_itemList_itemSelectionChanged();
    void on_studlessSelector_stateChanged();
    void on_actionQuit_triggered();
    void on_actionSave_Image_triggered();
    void on_actionAbout_triggered();
    void on_actionHelp_triggered();
    void on_actionFind_Angle_triggered();
    void on_actionFind_Brace_triggered();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // On a screen too small for the window's size, the drawing and the
    // table give up what is missing, so that all of the window is on it.
    void fitScreen();
    // The current row as the table shows it, turned when it is a turned
    // candidate's.
    Trigonix::ShownRow selectedRow() const;
    bool isTurnedRow(double rowDegrees) const;
    Trigonix::TriangleValues selectedTriangle() const;
    bool hasSelectedRow() const;
    void updatePartsList();
    void setUpResultTable();
    // The drawing, its readout and every route that saves it go together.
    void clearDrawing();
    void noteChangedOptions();
    void setUpDrawingMenu();
    // The table's own menu: the row under the pointer copied, looked up in
    // the finders at its angle, its parts listed.
    void setUpTableMenu();
    void showTableMenu(const QPoint &position);
    QMenu *tableMenu;
    // The row of the list that shows wanted: the same texts and angle, or
    // with sameAngle and without multiples the angle's one row; -1 if none.
    int listedRow(const Trigonix::ShownRow &wanted, bool sameAngle = false) const;
    void setSearchFields(const Trigonix::SearchOptions &options, const QString &length,
        const QString &height, const QString &tolerance);
    // The fields and switches, and the row chosen, before a Show in Main
    // Window changed them.
    struct FormerSearch
    {
        QString length;
        QString height;
        QString tolerance;
        bool half;
        bool multiples;
        bool studless;
        bool toleranceOn;
        bool listed; // a list was shown
        QStringList row; // the chosen row's texts, if one was
        double rowDegrees = 0;
    };
    std::optional<FormerSearch> formerSearch;
    QAction *undoAction;
    void setUpDrawingView();
    void enableDrawingExports();
    void showDrawingMenu(const QPoint &position);
    QString rowFileName(const QString &suffix) const;
    // Asks where to save the selected row in format (the command line's
    // name and suffix: svg, ldr, pdf) and writes it there.
    void exportSelectedRow(const QString &title, const QString &format, const QString &filter);
    // Runs save, which writes fileName whole or not at all with the options
    // it is given, as long work: Cancel stops it before the new file takes
    // the old one's place, which then stays as it was. The status bar tells
    // the outcome; true when saved.
    bool saveLongWork(const QString &fileName, Trigonix::SaveOptions options,
        const std::function<Trigonix::Check(
            const Trigonix::SaveOptions &, const std::atomic<bool> &)> &save);
    // How to save fileName: a read-only file is replaced only once the user
    // agreed; nothing when the user keeps it (the status bar says so).
    std::optional<Trigonix::SaveOptions> saveOptionsFor(const QString &fileName);
    bool showSaveResult(const QString &fileName, const Trigonix::Check &saved);

    Ui::trigonix *ui;
    QMenu *drawingMenu;
    QPointer<partsList> partsWindow;
    QPointer<findAngle> angleFinder; // one, kept while the window lives
    QPointer<findBrace> braceFinder; // likewise
    // The brace drawn, if the drawing shows one rather than a row.
    std::shared_ptr<const Trigonix::Brace::BraceBuild> drawnBrace; // shared: reset where incomplete
    QString braceFileName(const QString &suffix) const;
    // The drawing box's title names what is drawn, elided to the box's
    // width with the whole title in its tooltip; empty: nothing drawn.
    void setDrawingTitle(const QString &title);
    void fitDrawingTitle();
    QString drawingTitle;
    // What the status bar said of the last search, and of the drawing (a
    // save): the latter gives way to the former once another is drawn.
    QString listMessage;
    QString drawingMessage;
    void forgetDrawingMessage();
    // Set by the user's zoom; until then a resized view refits the drawing.
    bool drawingMoved = false;
    bool searching = false; // inside calculate()
    // Work that may take seconds shows its progress and Cancel here.
    LongWorkControls *longWork;
    bool fittedToScreen = false;
    std::vector<float> selectedValues;
    // A turned candidate shown from Find Angle: the angle it stands at, and
    // the angle of its row, which alone is drawn turned until another row is
    // chosen or the list is calculated afresh.
    std::optional<double> turnedDegrees;
    double turnedRowDegrees = 0;
    myScene scene;
};
