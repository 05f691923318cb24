// The "How to play" box, and the window behaviour it shares with the about box.
#pragma once

#include <QDialog>
#include <QKeyCombination>
#include <QPointer>

class QCloseEvent;

// A small fixed-size box that stands in front of the main window and keeps it disabled while
// open, without being a Qt child of it (a disabled parent would disable the box too).
// It deletes itself when closed, and when the main window goes away.
// A key or key combination as the player's keyboard prints it, in the game's language: Qt's own
// names, but where Qt's translation names a key otherwise than its keycap (Turkish "Ana Sayfa"
// for Home, "Çıkış" for Escape) or leaves the space bar in English, the name a player there
// knows.
QString keyName(QKeyCombination key);

// Paragraphs of one text, each after the other: a space between two, none after a Chinese or
// Japanese full stop, which holds its own room.
QString joinedParagraphs(const QStringList &paragraphs);

// In a language read right to left, moves each of `parent`'s child controls to the mirror place
// across a room `width` wide: a picture beside its text stands right of it, a caption right of
// its number. Does nothing in a language read left to right.
void mirrorPlacesForReading(QWidget *parent, int width);

class MainWindowBox : public QDialog
{
    Q_OBJECT
  public:
    MainWindowBox(QWidget *mainWindow, const QString &title, QSize clientSize);
    ~MainWindowBox() override;

    // Escape and accept()/reject() end here; they close the box like its close box does.
    void done(int result) override;

  protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

  private:
    void releaseMainWindow();

    QPointer<QWidget> m_mainWindow;
};

class HelpBox : public MainWindowBox
{
    Q_OBJECT
  public:
    explicit HelpBox(QWidget *mainWindow);
};
