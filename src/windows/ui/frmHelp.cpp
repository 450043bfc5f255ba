/*
 * Builds the help window. It holds a question picture, a bold thank-you heading, a contact line, a
 * read-only box with helpText, and a return button at the bottom. helpText puts together fixed
 * question-and-answer sections, one of them built from the welcome window's first steps, and
 * separates them with blank lines.
 */
#include "frmHelp.h"

#include "Makers.h"
#include "frmWelcome.h"

#include "windows/base/Controls.h"
#include "windows/base/Twips.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

// Each section has its question on the first line and its answer after a newline. All of the
// sections are translated in the frmHelp context, so this free function shares the window's
// translations.
QString helpText()
{
    // The first steps come as a list of strings; joining them with spaces puts that whole answer
    // on the one line after its question. In the contact section, the mail address fills %1 and
    // the website fills %2.
    const QStringList sections = {
        frmHelp::tr("Aim of the Game\n"
                    "The aim of the game is to get a job, earn money and be happy and content."),
        // The welcome's first steps, as a question with its answer on one line.
        frmHelp::tr("How does Pimble get through his first hours?") + QLatin1Char('\n') +
            firstSteps().join(QLatin1Char(' ')),
        frmHelp::tr("What do I do?\n"
                    "In order to succeed you to to first get a job. To get a job you must have an "
                    "interview. You can get a job at any of the buildings in town, just click on a "
                    "store/service and then 'Interview'. If you are accepted you will then be able "
                    "to work. Each time you click the 'Work' button an hour of time will be used and "
                    "the wage will be directly paid to you in cash. However the more you work, the "
                    "more unhappy you become."),
        frmHelp::tr("Cleaning Solution? Where do I get that!\n"
                    "Cleaning Solution is required to clean your home. Each bottle of Cleaning "
                    "Solution will clean 25% of the house and require an hour of time. If you choose "
                    "home cleaning, the entire home is cleaned and no time is used. Cleaning Solution "
                    "and Home Cleaning are available from EZI CLEANING SERVICE in town."),
        frmHelp::tr("How come my food only lasts for one serving?\n"
                    "Food perishes quickly without a refridgerator, so save your money and purchase "
                    "one as soon as possible to avoid big grocery bills."),
        frmHelp::tr("I've been working for a long time, how come I still can't get a new job?\n"
                    "Everytime you get a new job, you need to have so many more hours experience to "
                    "progress to the next...just be patient and keep working."),
        frmHelp::tr("The diffuculty levels don't really seem to do anything!\n"
                    "Easy mode is the default play mode. If you are finding Pimbleton quite easy to "
                    "play, try the Hard mode. Hard mode speeds up the time of everything so days are "
                    "shorter and time passes quicker."),
        frmHelp::tr("I seem to be doing something wrong! The game always ends suddenly!\n"
                    "You must check to see that Pimble's house is always clean and tidy, he is fed "
                    "well and that you have all your bills paid on time."),
        frmHelp::tr("What do the games do for Pimble?\n"
                    "The games give your points a boost. To play the Magic 8 Ball game just type in a "
                    "question and press enter. The answer to your question will be displayed. To play "
                    "the Egg game click and hold down each button to change the speed and angle. The "
                    "aim is to get the egg on the line."),
        frmHelp::tr("How can I reach the makers of Pimbleton?\n"
                    "Write to the Pimbleton developers at %1, or visit %2 for news and updates.")
            .arg(Makers::Mail, Makers::Web),
        frmHelp::tr("Thankyou for playing Pimbleton for Windows 95/98/NT"),
    };
    // Two newlines between sections leave one blank line between each answer and the next
    // question.
    return sections.join(QStringLiteral("\n\n"));
}

// The window is 6255 wide. The texts start at 840, which is 120 right of the picture's 600-wide
// square at 120, and end at 6135, 120 short of the right side.
frmHelp::frmHelp(Services& services) : GameWindow(services, tr(" Pimble Help..."), 6255, 5520)
{
    auto* picture = new Picture(QStringLiteral("question"), this);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setAccessibleName(tr("Help"));
    picture->setGeometry(twipsRect(120, 120, 600, 600));

    placedText(this, "Label2", tr("Thankyou for playing Pimbleton"), 840, 120, 5295, 345, true, 1.3);
    // The mail address is filled in from Makers, so it matches the address given in the help text.
    placedText(this, "Label1", tr("For further help, write to the Pimbleton developers at %1").arg(Makers::Mail), 840,
               480, 5295, 480);

    auto* Text1 = new QPlainTextEdit(helpText(), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setAccessibleName(tr("Help"));
    // Being read-only, the box can still be scrolled and its text selected, but not changed.
    Text1->setReadOnly(true);
    // The box ends at 1020 + 3900 = 4920, leaving a gap of 120 above the return button at 5040.
    Text1->setGeometry(twipsRect(120, 1020, 6015, 3900));

    auto* Command1 = returnButton(this, "Command1", 4920, 5040);
    connect(Command1, &QPushButton::clicked, this, &frmHelp::goBack);
}
