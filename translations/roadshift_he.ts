<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Roadshift</source>
        <extracomment>the about box&apos;s title; keep the game&apos;s name Roadshift as it is</extracomment>
        <translation>אודות Roadshift</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>the about box&apos;s first tab, which shows the game&apos;s picture</extracomment>
        <translation>אודות</translation>
    </message>
    <message>
        <source>Stats</source>
        <extracomment>the about box&apos;s second tab, with the numbers of games played, won and lost</extracomment>
        <translatorcomment>&quot;סטטיסטיקה&quot; is twice the tab&apos;s width; &quot;נתונים&quot; (figures) is as short as &quot;Stats&quot;.</translatorcomment>
        <translation>נתונים</translation>
    </message>
    <message>
        <source>This game (accumulative)</source>
        <extracomment>a heading in the statistics: the numbers below count every game since the first start</extracomment>
        <translation>כל המשחקים עד היום</translation>
    </message>
    <message>
        <source>Number of times you opened this game </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>מספר הפעמים שהמשחק נפתח </translation>
    </message>
    <message>
        <source>Total number of games played until now </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>סך כל המשחקים ששוחקו </translation>
    </message>
    <message>
        <source>Total number of blocks the car pass through </source>
        <extracomment>a caption in the statistics, right-aligned beside its number: how many road tiles the car has driven over; keep the closing space</extracomment>
        <translation>אריחים שהמכונית עברה בהם </translation>
    </message>
    <message>
        <source>This session</source>
        <extracomment>a heading in the statistics: the numbers below count the games since the game was started</extracomment>
        <translation>בהפעלה הנוכחית</translation>
    </message>
    <message>
        <source>Number of games won </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translatorcomment>Counted as wins and losses (ניצחונות, הפסדים), which needs no gendered verb.</translatorcomment>
        <translation>מספר הניצחונות </translation>
    </message>
    <message>
        <source>Number of games lost </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>מספר ההפסדים </translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>the button that closes the about box</extracomment>
        <translatorcomment>&quot;אישור&quot; is the usual Hebrew OK button.</translatorcomment>
        <translation>אישור</translation>
    </message>
    <message>
        <source>No countdown</source>
        <extracomment>the about box&apos;s third tab: the table of wins without countdown, ranked by moves</extracomment>
        <translation>בלי ספירה לאחור</translation>
    </message>
    <message>
        <source>Wins without countdown, fewest moves first</source>
        <extracomment>the heading of the table of wins without countdown: fewest moves first, each with the fewest moves its board could have been won in</extracomment>
        <translation>ניצחונות בלי ספירה לאחור, הכי מעט מהלכים קודם</translation>
    </message>
    <message>
        <source>No win without countdown yet</source>
        <extracomment>the table of wins without countdown while it has none</extracomment>
        <translation>עוד אין ניצחונות בלי ספירה לאחור</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Speech brief</source>
        <extracomment>the game now speaks only events and answers, in short sentences, without the countdown&apos;s seconds</extracomment>
        <translation>הקראה: מקוצרת</translation>
    </message>
    <message>
        <source>Speech silent</source>
        <extracomment>the game&apos;s own announcements are off; the screen reader still reads the places</extracomment>
        <translation>הקראה: מושתקת</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>הקראה: מלאה</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <extracomment>the game now speaks in short sentences, for a player who knows the game</extracomment>
        <translatorcomment>The four levels: מלאה (full), תמציתית (terse: short sentences for a player who knows the game), מקוצרת (brief), מושתקת (silent).</translatorcomment>
        <translation>הקראה: תמציתית</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>. </source>
        <extracomment>between sentences the game says at the same moment (&quot;The car is off. You lost: ...&quot;)</extracomment>
        <translation>. </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Roadshift, a puzzle game: slide and turn road tiles to lead a car that drives by itself
into one of the exits.</source>
        <extracomment>the first lines of --help; keep the line break where a line would pass 80 characters</extracomment>
        <translatorcomment>The player is addressed in the second person plural (לחצו, ניצחתם), the customary gender-neutral form of Hebrew games and software; general statements use the impersonal present plural (מחליקים, מנצחים).</translatorcomment>
        <translation>Roadshift, משחק חשיבה: מחליקים ומסובבים אריחי כביש כדי להוביל מכונית שנוסעת
מעצמה אל אחת היציאות.</translation>
    </message>
    <message>
        <source>Show this help and leave.</source>
        <extracomment>what --help does, in the list of options</extracomment>
        <translation>הצגת העזרה הזאת וסיום.</translation>
    </message>
    <message>
        <source>Show the version and leave.</source>
        <extracomment>what --version does, in the list of options</extracomment>
        <translation>הצגת הגרסה וסיום.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word on the command line that is no option</extracomment>
        <translation>ארגומנט לא צפוי &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.
</source>
        <extracomment>%1 is the program&apos;s name, %2 says what was wrong with the command line</extracomment>
        <translation>%1: %2 נסו &quot;%1 --help&quot;.
</translation>
    </message>
    <message>
        <source>roadshift: the answer could not be written: %1</source>
        <extracomment>on standard error when --help or --version could not print; %1 is the system&apos;s reason</extracomment>
        <translation>roadshift: לא ניתן היה לכתוב את התשובה: %1</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option given without the value it needs, e.g. -platform</extracomment>
        <translation>חסר ערך אחרי &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
</source>
        <extracomment>%1 is the program&apos;s name; &quot;[options]&quot; stands for the options listed below</extracomment>
        <translation>שימוש: %1 [אפשרויות]
</translation>
    </message>
    <message>
        <source>Without options the game starts. The options every Qt program takes,
such as -platform, -style and -reverse, are passed on to Qt.
</source>
        <translation>בלי אפשרויות המשחק מתחיל. האפשרויות שכל תוכנת Qt מקבלת,
כמו -platform, -style וגם -reverse, מועברות אל Qt.
</translation>
    </message>
</context>
<context>
    <name>FewestMoves</name>
    <message numerus="yes">
        <source>This board could be won in %n move(s)</source>
        <extracomment>after a game, under the banner and spoken: the fewest moves (slides, tent jumps and quarter turns) that would have won the board as it was dealt</extracomment>
        <translation>
            <numerusform>אפשר היה לנצח בלוח הזה תוך %n מהלך</numerusform>
            <numerusform>אפשר היה לנצח בלוח הזה תוך %n מהלכים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This board cannot be won in %n move(s) or fewer</source>
        <extracomment>after a game: the search found no win of %n moves or fewer on this board</extracomment>
        <translation>
            <numerusform>אי אפשר לנצח בלוח הזה תוך %n מהלך או פחות</numerusform>
            <numerusform>אי אפשר לנצח בלוח הזה תוך %n מהלכים או פחות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Winning this board takes at least %n move(s)</source>
        <extracomment>after a game: the search stopped before it found a win; every win takes %n moves or more</extracomment>
        <translation>
            <numerusform>ניצחון בלוח הזה דורש לפחות %n מהלך</numerusform>
            <numerusform>ניצחון בלוח הזה דורש לפחות %n מהלכים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you used %n</source>
        <extracomment>after a won game, following the sentence on the fewest moves: the moves the player made</extracomment>
        <translatorcomment>&quot;המהלכים שלכם: %n&quot; (your moves) needs no prefix on the number and no gender.</translatorcomment>
        <translation>
            <numerusform>המהלכים שלכם: %n</numerusform>
            <numerusform>המהלכים שלכם: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>after a won game: %1 the sentence on the fewest moves, %2 the moves the player made</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Turn %1 once</source>
        <extracomment>terse speech, W&apos;s advice: turn the tile at %1 (&quot;2 6&quot;) once with R, twice, or back with %2 (Shift+R)</extracomment>
        <translation>סובבו את %1 פעם אחת</translation>
    </message>
    <message>
        <source>Turn %1 twice</source>
        <translation>סובבו את %1 פעמיים</translation>
    </message>
    <message>
        <source>Turn %1 back with %2</source>
        <translation>סובבו את %1 בחזרה עם %2</translation>
    </message>
    <message>
        <source>Turn the tile at %1 once with R</source>
        <extracomment>W&apos;s advice on a tile other than the one W has just named; %1 its place</extracomment>
        <translation>סובבו את האריח, %1, פעם אחת עם R</translation>
    </message>
    <message>
        <source>Turn the tile at %1 twice with R</source>
        <extracomment>W&apos;s advice on a tile other than the one W has just named; %1 its place</extracomment>
        <translation>סובבו את האריח, %1, פעמיים עם R</translation>
    </message>
    <message>
        <source>Turn the tile at %1 back with %2</source>
        <extracomment>W&apos;s advice on a tile other than the one W has just named; %1 its place, %2 the key combination Shift+R, named by Qt in the player&apos;s language</extracomment>
        <translation>סובבו את האריח, %1, בחזרה עם %2</translation>
    </message>
    <message>
        <source>Tent %1 to %2</source>
        <extracomment>terse speech, W&apos;s advice: press the tent at %1 (&quot;3 4&quot;); it jumps to the empty place at %2</extracomment>
        <translation>אוהל %1 אל %2</translation>
    </message>
    <message>
        <source>Press the tent at %1: it jumps to the empty place at %2</source>
        <extracomment>W&apos;s advice on a tent other than the one W has just named: %1 its place, %2 the empty place, wherever it is, into which it would jump</extracomment>
        <translation>לחצו על האוהל, %1: הוא יקפוץ אל המשבצת הריקה, %2</translation>
    </message>
    <message numerus="yes">
        <source>Win in %n</source>
        <extracomment>terse speech, after W&apos;s advice: the fewest moves to a win from here</extracomment>
        <translation>
            <numerusform>%n מהלך לניצחון</numerusform>
            <numerusform>%n מהלכים לניצחון</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A win in %n move(s)</source>
        <extracomment>after W&apos;s advice: the fewest moves from the board as it is to a win, that move included</extracomment>
        <translation>
            <numerusform>ניצחון תוך %n מהלך</numerusform>
            <numerusform>ניצחון תוך %n מהלכים</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 back</source>
        <extracomment>terse W&apos;s plan: turn the tile at %1 (&quot;2 6&quot;) back once, with Shift+R</extracomment>
        <translation>%1 בחזרה</translation>
    </message>
    <message>
        <source>%1 twice</source>
        <extracomment>terse W&apos;s plan: turn the tile at %1 (&quot;2 6&quot;) twice with R</extracomment>
        <translation>%1 פעמיים</translation>
    </message>
    <message>
        <source>%1 once</source>
        <extracomment>terse W&apos;s plan: turn the tile at %1 (&quot;2 6&quot;) once with R</extracomment>
        <translatorcomment>מילה אחת לכל צעד: &quot;פעם אחת&quot; הן שתי מילים, לכן סיבוב אחד הוא פשוט &quot;סובבו&quot;.</translatorcomment>
        <translation>סובבו %1</translation>
    </message>
    <message>
        <source>slide %1</source>
        <extracomment>terse W&apos;s plan: slide the tile at %1 (&quot;3 4&quot;) into the empty place next to it</extracomment>
        <translation>החליקו %1</translation>
    </message>
    <message>
        <source>tent %1</source>
        <extracomment>terse W&apos;s plan: press the tent at %1 (&quot;3 4&quot;), which jumps to the empty place</extracomment>
        <translation>אוהל %1</translation>
    </message>
    <message>
        <source>then W</source>
        <extracomment>terse W&apos;s plan, after its first six steps: press W again for the rest</extracomment>
        <translation>ואז W</translation>
    </message>
    <message numerus="yes">
        <source>Win in %n: %1</source>
        <extracomment>terse W: %n the moves a shortest win takes from here, %1 its steps one after the other (&quot;1 2 back; 2 2 once; slide 3 4&quot;)</extracomment>
        <translation>
            <numerusform>%n מהלך לניצחון: %1</numerusform>
            <numerusform>%n מהלכים לניצחון: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>roadshift: no installed font shows %1 (fonts-noto-cjk has it); playing in English
</source>
        <translation>roadshift: אין גופן מותקן שמציג %1 (יש כזה בחבילה fonts-noto-cjk); המשחק יהיה באנגלית
</translation>
    </message>
</context>
<context>
    <name>HelpBox</name>
    <message>
        <source>How to play</source>
        <extracomment>the title of the box with the rules of the game</extracomment>
        <translation>איך משחקים</translation>
    </message>
    <message>
        <source>Objective</source>
        <extracomment>a heading in the rules: what the game is about</extracomment>
        <translation>מטרת המשחק</translation>
    </message>
    <message>
        <source>When the countdown reaches zero, your car will start moving. You must set a proper path for the car to move around. For each tile of road it pass through, you will gain 10 points.</source>
        <extracomment>in the rules, beside a picture of the countdown; its room holds about a third more than the English, no more</extracomment>
        <translation>כשהספירה לאחור מגיעה לאפס, המכונית שלכם מתחילה לנסוע. בנו לה כביש מתאים לנסוע בו. על כל אריח כביש שהיא עוברת בו מקבלים 10&#xa0;נקודות.</translation>
    </message>
    <message>
        <source>You will win the game if you successfully guided the car to reach the &quot;exit point&quot;.</source>
        <extracomment>in the rules, beside a picture of an exit</extracomment>
        <translation>מנצחים כשהמכונית מגיעה אל &quot;היציאה&quot;.</translation>
    </message>
    <message>
        <source>How to play?</source>
        <extracomment>a heading in the rules, over the mouse buttons&apos; use</extracomment>
        <translatorcomment>&quot;איך משחקים?&quot; would repeat the box&apos;s title; &quot;שליטה&quot; (controls) names what follows.</translatorcomment>
        <translation>שליטה</translation>
    </message>
    <message>
        <source>Use LEFT MOUSE BUTTON to shift the road into the blank tile.</source>
        <extracomment>in the rules: a left click on a tile beside the empty place slides it there; its room holds about a third more than the English, no more</extracomment>
        <translation>בלחיצה על הכפתור השמאלי בעכבר מחליקים אריח אל המשבצת הריקה.</translation>
    </message>
    <message>
        <source>Use RIGHT MOUSE BUTTON to rotate the road clockwise.</source>
        <extracomment>in the rules: a right click on a tile turns it a quarter turn</extracomment>
        <translation>בלחיצה על הכפתור הימני בעכבר מסובבים אריח עם כיוון השעון.</translation>
    </message>
    <message>
        <source>Get the idea?</source>
        <extracomment>the last heading in the rules: have you understood?</extracomment>
        <translation>הבנתם את הרעיון?</translation>
    </message>
    <message>
        <source>I know you&apos;re a smart fellow! Enjoy! ^_^</source>
        <extracomment>the rules&apos; friendly last words with a smiling face ^_^; translate in spirit</extracomment>
        <translatorcomment>Translated in spirit, in the plural, which addresses a boy or a girl alike (&quot;חכם&quot; alone would be a boy).</translatorcomment>
        <translation>ברור לי שאתם חכמים! תיהנו!&#xa0;^_^</translation>
    </message>
    <message>
        <source>OK! Got it!</source>
        <extracomment>the button that closes the rules: I have understood</extracomment>
        <translatorcomment>The player speaks: &quot;הבנתי&quot; (I understood) has no gender in Hebrew.</translatorcomment>
        <translation>מעולה, הבנתי!</translation>
    </message>
    <message>
        <source>M turns the sounds off and on.</source>
        <extracomment>follows the keys paragraph; the speaker button left of the board does the same</extracomment>
        <translatorcomment>Each sentence that follows the keys paragraph starts with a Hebrew word (המקש, הצירוף), not with the Latin key.</translatorcomment>
        <translation>המקש M מכבה ומדליק את הצלילים.</translation>
    </message>
    <message>
        <source>%1 turns the tile back. B goes to the place that stops the road; X again goes on to the next exit.</source>
        <extracomment>follows the keys paragraph; %1 is the key combination Shift+R, named by Qt in the player&apos;s language</extracomment>
        <translation>הצירוף %1 מסובב את האריח בחזרה. המקש B מוביל למשבצת שבה הכביש נעצר; לחיצה נוספת על X מובילה ליציאה הבאה.</translation>
    </message>
    <message>
        <source>Two digits go to a place: first its row, then its column.</source>
        <extracomment>follows the keys paragraph: two digit keys typed one after the other</extracomment>
        <translation>שתי ספרות מובילות למשבצת: קודם מספר השורה, ואחר כך מספר העמודה.</translation>
    </message>
    <message>
        <source>W also names what blocks the road and the first move of a shortest win. A road piece is named by its open sides, in the order up, right, down, left.</source>
        <extracomment>follows the keys paragraph</extracomment>
        <translation>המקש W גם אומר מה חוסם את הכביש ומהו המהלך הראשון בדרך הקצרה ביותר לניצחון. קטע כביש נקרא לפי הצדדים הפתוחים שלו, בסדר: למעלה, ימינה, למטה, שמאלה.</translation>
    </message>
    <message>
        <source>Wins without countdown have a table of their own in About Game, fewest moves first.</source>
        <extracomment>follows the keys paragraph: where wins of games without countdown are ranked</extracomment>
        <translation>לניצחונות בלי ספירה לאחור יש טבלה משלהם בחלון &quot;על המשחק&quot;, מהכי מעט מהלכים.</translation>
    </message>
    <message>
        <source>Keys: the arrows move over the board and read each place. %1 slides the tile, or makes the tent jump. R turns the tile. W tells where the road leads. C tells where the car is. %2 with an arrow reads the whole row or column. %3 goes to the car, E to the empty place, X to the nearest exit. G sends the car off now. P pauses. N or F2 starts a game. %4 puts the banner away. V sets the speech full, terse, brief or silent. %5 moves between the board and the buttons. F1 is this help; %6 leaves.</source>
        <extracomment>the keys: %1 Space, %2 Shift, %3 Home, %4 Escape, %5 Tab, %6 Ctrl+Q, each named by Qt in the player&apos;s language (&quot;Leertaste&quot;, &quot;Umschalt&quot;, &quot;Pos1&quot;, &quot;Esc&quot;, &quot;Tab&quot;, &quot;Strg+Q&quot;)</extracomment>
        <translation>מקשים: החצים עוברים בין משבצות הלוח ומקריאים כל אחת. %1 מחליק את האריח או מקפיץ את האוהל. R מסובב את האריח. W אומר לאן הכביש מוביל. C אומר איפה המכונית. %2 עם חץ מקריא שורה או עמודה שלמה. %3 עובר אל המכונית, E אל המשבצת הריקה, X אל היציאה הקרובה. G שולח את המכונית לדרך מיד. P משהה את המשחק. N או F2 מתחילים משחק. %4 מסלק את הבאנר. V מעביר את ההקראה בין מלאה, תמציתית, מקוצרת ומושתקת. %5 עובר בין הלוח לכפתורים. F1 פותח את העזרה הזאת; %6 סוגר את המשחק.</translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>THE END!</source>
        <extracomment>lettered in capitals on every exit tile (a square of 60 px), on one or two lines split at the first space; keep it as short as the English</extracomment>
        <translatorcomment>The texts call the goal &quot;יציאה&quot; (exit); the tiles carry the same word, one short word on one line.</translatorcomment>
        <translation>יציאה!</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>lettered on the small sign beside the board where the car starts; one short word</extracomment>
        <translatorcomment>&quot;התחלה&quot; (start, beginning), plain for children; the START! button says the same word.</translatorcomment>
        <translation>התחלה</translation>
    </message>
    <message>
        <source>Pts</source>
        <extracomment>lettered after the score&apos;s big digits: a short form of &quot;points&quot;, at most 3 letters</extracomment>
        <translatorcomment>&quot;נק׳&quot; is the usual Hebrew abbreviation of נקודות (points), as on scoreboards, written with the Hebrew geresh (U+05F3), which stays on the word&apos;s left in any surrounding direction.</translatorcomment>
        <translation>נק׳</translation>
    </message>
    <message>
        <source>CLICK TO PLAY!</source>
        <extracomment>lettered in big capitals on the banner under the board before a game</extracomment>
        <translation>לחצו ושחקו!</translation>
    </message>
    <message>
        <source>SORRY! YOU LOST!</source>
        <extracomment>lettered in big capitals on the banner when the car has left the road</extracomment>
        <translatorcomment>Plural address (הפסדתם, ניצחתם), the gender-neutral form.</translatorcomment>
        <translation>חבל! הפסדתם!</translation>
    </message>
    <message>
        <source>CONGRATS! YOU WON!</source>
        <extracomment>lettered in big dancing capitals on the banner when the car has reached an exit</extracomment>
        <translation>כל הכבוד! ניצחתם!</translation>
    </message>
    <message>
        <source>GOOD LUCK!</source>
        <extracomment>lettered in big rainbow capitals on the banner while a game runs</extracomment>
        <translatorcomment>The small line under it, &quot;...and you&apos;ll need lots of it&quot;, refers to הצלחה (success, luck).</translatorcomment>
        <translation>בהצלחה!</translation>
    </message>
    <message>
        <source>...YOU NEED LOTS OF &apos;EM</source>
        <extracomment>the small line under &quot;GOOD LUCK!&quot;: a friendly joke, you will need lots of luck; translate in spirit, in capitals, short</extracomment>
        <translation>...ותצטרכו הרבה ממנה</translation>
    </message>
    <message>
        <source>Left-Click on the tile to move it from point A to point B</source>
        <extracomment>caption under the rules&apos; first picture: a tile slides into the empty place next to it, from A to B; three short lines at most</extracomment>
        <translation>לחיצה שמאלית על אריח מזיזה אותו מנקודה A לנקודה B</translation>
    </message>
    <message>
        <source>Right-click on the tile to rotate it clockwise</source>
        <extracomment>caption under the rules&apos; second picture; three short lines at most</extracomment>
        <translation>לחיצה ימנית על אריח מסובבת אותו עם כיוון השעון</translation>
    </message>
    <message>
        <source>Guide the moving car from START until THE END!</source>
        <extracomment>caption under the rules&apos; third picture; START and THE END! name the sign and the exit tiles, write them as lettered there; three short lines at most</extracomment>
        <translatorcomment>ההתחלה and היציאה as on the sign and the exit tiles.</translatorcomment>
        <translation>הובילו את המכונית הנוסעת מההתחלה ועד ליציאה!</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <extracomment>lettered in big capitals on the cover over the board while the game is paused</extracomment>
        <translatorcomment>&quot;הפסקה&quot; (a break), the friendly word; the spoken &quot;paused&quot; says the same.</translatorcomment>
        <translation>הפסקה</translation>
    </message>
    <message>
        <source>press P to play on</source>
        <extracomment>the smaller line under &quot;PAUSED&quot;; P is the key, keep it as P</extracomment>
        <translation>הקישו P להמשך</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>board</source>
        <extracomment>the name a screen reader gives the board of tiles, which the arrow keys move over</extracomment>
        <translation>לוח המשחק</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>the name a screen reader gives the cover over the board while the game is paused</extracomment>
        <translation>הפסקה</translation>
    </message>
    <message>
        <source>Roadshift v%1</source>
        <extracomment>the window&apos;s title: keep the game&apos;s name Roadshift as it is; %1 is the version, e.g. 1.00</extracomment>
        <translation>Roadshift v%1</translation>
    </message>
    <message>
        <source>START!</source>
        <extracomment>the red word to click under the board that starts a game; very short (about 7 letters)</extracomment>
        <translation>התחלה!</translation>
    </message>
    <message>
        <source>About Game</source>
        <extracomment>a button that opens the about box with the statistics</extracomment>
        <translation>על המשחק</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>a button that opens the rules of the game</extracomment>
        <translation>איך משחקים</translation>
    </message>
    <message>
        <source>Exit game</source>
        <extracomment>a button that closes the game</extracomment>
        <translatorcomment>&quot;יציאה&quot; is the exit tiles&apos; word; the button says &quot;סגירה&quot; (close) instead.</translatorcomment>
        <translation>סגירה</translation>
    </message>
    <message>
        <source>Number of exitpoint</source>
        <extracomment>the heading over the number of exits on the board, 1 to 4</extracomment>
        <translation>מספר היציאות</translation>
    </message>
    <message>
        <source>More exit points means more chance of winning the game!</source>
        <extracomment>the tooltip of the heading over the number of exits</extracomment>
        <translation>יותר יציאות, יותר סיכויים לנצח!</translation>
    </message>
    <message>
        <source>difficult</source>
        <extracomment>a placeholder under the number of exits, replaced by a difficulty name at once
----------
a placeholder under the countdown, replaced by a joke at once</extracomment>
        <translation>קשה</translation>
    </message>
    <message>
        <source>Car move after...</source>
        <extracomment>the heading over the countdown: how many seconds pass before the car drives off</extracomment>
        <translation>נסיעה בעוד...</translation>
    </message>
    <message>
        <source>Enuff time for you to think ahead and built the path?</source>
        <extracomment>the countdown&apos;s tooltip, playfully misspelt (&quot;enough&quot;, &quot;build&quot;); a joke, translate in spirit</extracomment>
        <translatorcomment>The English misspells on purpose (&quot;Enuff&quot;, &quot;built&quot;); the Hebrew does the same with &quot;מיספיק&quot; and the spoken contraction &quot;ת׳כביש&quot;, as a child would write them.</translatorcomment>
        <translation>יש לכם מיספיק זמן לחשוב מראש ולבנות ת׳כביש?</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>short for seconds, beside the countdown&apos;s number; at most 3 letters</extracomment>
        <translatorcomment>&quot;שנ׳&quot; is the usual Hebrew abbreviation of שניות (seconds), with the Hebrew geresh.</translatorcomment>
        <translation>שנ׳</translation>
    </message>
    <message>
        <source>Your name here</source>
        <extracomment>the heading over the box where the player types a name for the top-ten table</extracomment>
        <translation>השם שלכם כאן</translation>
    </message>
    <message>
        <source>This name may get into the TOP TEN!</source>
        <extracomment>the name box&apos;s tooltip; TOP TEN is the table of the best scores</extracomment>
        <translation>השם הזה יכול להיכנס לעשרת הטובים!</translation>
    </message>
    <message>
        <source>Your Name</source>
        <extracomment>the name box&apos;s first text, which enters the top-ten table if the player does not change it; at most 14 characters</extracomment>
        <translatorcomment>&quot;השם שלי&quot; (my name) is short and has no gender.</translatorcomment>
        <translation>השם שלי</translation>
    </message>
    <message>
        <source>TOP</source>
        <extracomment>the first word of the top-ten table&apos;s heading &quot;TOP TEN&quot;, on its own line; very short</extracomment>
        <translatorcomment>The heading reads 10 / הטובים, &quot;the 10 best&quot;, the table&apos;s Hebrew name (עשרת הטובים) written with the digits, on the same two lines as TOP / TEN; &quot;עשרת&quot; on the first line pushed &quot;הטובים&quot; past the panel&apos;s edge.</translatorcomment>
        <translation>10</translation>
    </message>
    <message>
        <source>TEN</source>
        <extracomment>the second word of the top-ten table&apos;s heading &quot;TOP TEN&quot;, on its own line; very short</extracomment>
        <translatorcomment>The heading reads 10 / הטובים, &quot;the 10 best&quot;, the table&apos;s Hebrew name (עשרת הטובים) written with the digits, on the same two lines as TOP / TEN; &quot;עשרת&quot; on the first line pushed &quot;הטובים&quot; past the panel&apos;s edge.</translatorcomment>
        <translation>הטובים</translation>
    </message>
    <message>
        <source>fewer exits</source>
        <extracomment>the name a screen reader gives the &quot;&lt;&quot; button beside the number of exits</extracomment>
        <translation>פחות יציאות</translation>
    </message>
    <message>
        <source>more exits</source>
        <extracomment>the name a screen reader gives the &quot;&gt;&quot; button beside the number of exits</extracomment>
        <translation>יותר יציאות</translation>
    </message>
    <message>
        <source>car</source>
        <extracomment>the name a screen reader gives the little car on the board</extracomment>
        <translation>מכונית</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>the sound switch&apos;s name for a screen reader and its tooltip</extracomment>
        <translation>צלילים</translation>
    </message>
    <message>
        <source>Sound is on: click or press M to silence it</source>
        <translation>הצלילים פועלים: לחצו או הקישו M כדי להשתיק</translation>
    </message>
    <message>
        <source>Sound is off: click or press M to hear it</source>
        <translation>הצלילים מושתקים: לחצו או הקישו M כדי לשמוע</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message>
        <source>tent</source>
        <extracomment>the obstacle tile, drawn as a tent on grass; it jumps into the empty place</extracomment>
        <translation>אוהל</translation>
    </message>
    <message>
        <source>START sign</source>
        <translation>שלט ההתחלה</translation>
    </message>
    <message>
        <source>plain tile</source>
        <translation>אריח בלי כביש</translation>
    </message>
    <message>
        <source>START, the car waits here</source>
        <extracomment>the sign left of the top-left place, where the car enters the board</extracomment>
        <translation>התחלה, כאן המכונית מחכה</translation>
    </message>
    <message>
        <source>START</source>
        <translation>התחלה</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>between two places of a row or column read at once</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translatorcomment>The places are said after a comma (&quot;נתקעה באוהל, שורה 2, עמודה 3&quot;) rather than joined to the prefix ב־, so that the screen reader never reads a lone prefix letter.</translatorcomment>
        <translation>שורה %1, עמודה %2</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, car here</source>
        <extracomment>a board place: %1 what lies there, then its row and column</extracomment>
        <translation>%1, שורה %2, עמודה %3, המכונית כאן</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, שורה %2, עמודה %3</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>a direction on the board, as in &quot;facing left&quot;</extracomment>
        <translatorcomment>Adverbs (שמאלה, ימינה, למעלה, למטה) that fit every sentence they go into (&quot;נוסעת %2&quot;, &quot;הוחלק %1&quot;, &quot;פונה %1 אל מחוץ ללוח&quot;).</translatorcomment>
        <translation>שמאלה</translation>
    </message>
    <message>
        <source>right</source>
        <translation>ימינה</translation>
    </message>
    <message>
        <source>up</source>
        <translation>למעלה</translation>
    </message>
    <message>
        <source>down</source>
        <translation>למטה</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>a whole row read at once, left to right; %2 lists its eight places, each with its column</extracomment>
        <translation>שורה %1: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <extracomment>a whole column read at once, top to bottom; %2 lists its six places, each with its row</extracomment>
        <translation>עמודה %1: %2</translation>
    </message>
    <message>
        <source>%1 %2, car</source>
        <extracomment>one place in a row or column read at once: %1 its number in the row or column (a column number in a row, a row number in a column), %2 what lies there</extracomment>
        <translation>%1 %2, מכונית</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>the one place without a tile, into which a tile next to it can slide</extracomment>
        <translation>משבצת ריקה</translation>
    </message>
    <message>
        <source>straight across</source>
        <extracomment>a straight road from the left side to the right side</extracomment>
        <translatorcomment>Straights are named by their direction on the board, horizontal and vertical.</translatorcomment>
        <translation>ישר אופקי</translation>
    </message>
    <message>
        <source>straight up down</source>
        <extracomment>a straight road from the top side to the bottom side</extracomment>
        <translation>ישר אנכי</translation>
    </message>
    <message>
        <source>crossing</source>
        <extracomment>two straight roads across each other; the car goes straight on</extracomment>
        <translation>צומת</translation>
    </message>
    <message>
        <source>curve right down</source>
        <extracomment>a curve is named by the two sides it opens, always in the order up, right, down, left</extracomment>
        <translatorcomment>Curves are named by their open sides in the order up, right, down, left, as the help says.</translatorcomment>
        <translation>עיקול ימינה ולמטה</translation>
    </message>
    <message>
        <source>curve down left</source>
        <translation>עיקול למטה ושמאלה</translation>
    </message>
    <message>
        <source>curve up right</source>
        <translation>עיקול למעלה וימינה</translation>
    </message>
    <message>
        <source>curve up left</source>
        <translation>עיקול למעלה ושמאלה</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>the goal tile; the car wins as it drives in from any side</extracomment>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>no game yet, row %1, column %2</source>
        <extracomment>a board place before the first game, when the tiles are only a decoration</extracomment>
        <translation>עוד אין משחק, שורה %1, עמודה %2</translation>
    </message>
    <message>
        <source>right left</source>
        <extracomment>terse speech: a straight road, named only by the sides it opens, in the order up, right, down, left</extracomment>
        <translatorcomment>Terse tile names are the two side words of the full names (עיקול ימינה ולמטה...), without &quot;ו&quot;, so a cursor step stays within five words.</translatorcomment>
        <translation>ימינה שמאלה</translation>
    </message>
    <message>
        <source>up down</source>
        <extracomment>terse speech: a straight road from the top side to the bottom side</extracomment>
        <translation>למעלה למטה</translation>
    </message>
    <message>
        <source>right down</source>
        <extracomment>terse speech: a curve, named only by the two sides it opens</extracomment>
        <translation>ימינה למטה</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>למטה שמאלה</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>למעלה ימינה</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>למעלה שמאלה</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>row and column</comment>
        <extracomment>terse speech: a place as its row and column numbers alone, &quot;2 3&quot;</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1: %2, car</source>
        <extracomment>terse speech, the cursor&apos;s place: %1 its row and column (&quot;2 3&quot;), %2 what lies there</extracomment>
        <translation>%1: %2, מכונית</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>Presentation</name>
    <message>
        <source>Click here to start playing</source>
        <extracomment>the banner&apos;s tooltip before a game</extracomment>
        <translation>לחצו כאן כדי להתחיל לשחק</translation>
    </message>
    <message>
        <source>Click here to replay</source>
        <extracomment>the banner&apos;s tooltip after a lost game</extracomment>
        <translation>לחצו כאן כדי לנסות שוב</translation>
    </message>
    <message>
        <source>Click here to play again</source>
        <extracomment>the banner&apos;s tooltip after a won game</extracomment>
        <translation>לחצו כאן כדי לשחק שוב</translation>
    </message>
    <message>
        <source>Click here to cancel this game</source>
        <extracomment>the banner&apos;s tooltip while a game runs</extracomment>
        <translation>לחצו כאן כדי לבטל את המשחק הזה</translation>
    </message>
    <message>
        <source>Ultra Hard!</source>
        <extracomment>difficulty shown under the number of exits when there is 1 exit; a playful word, translate in spirit</extracomment>
        <translation>סופר קשה!</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>difficulty shown under the number of exits when there are 2 exits</extracomment>
        <translation>בינוני</translation>
    </message>
    <message>
        <source>Novice</source>
        <extracomment>difficulty shown under the number of exits when there are 3 exits</extracomment>
        <translation>מתחילים</translation>
    </message>
    <message>
        <source>Kids Only</source>
        <extracomment>difficulty shown under the number of exits when there are 4 exits; a playful joke: this is the easiest setting</extracomment>
        <translatorcomment>Joke in spirit: &quot;משחק ילדים&quot; (child&apos;s play) says both &quot;for kids&quot; and &quot;dead easy&quot;.</translatorcomment>
        <translation>משחק ילדים</translation>
    </message>
    <message>
        <source>Walk the dog 1st!</source>
        <extracomment>shown under a countdown of 50 seconds or more: so much time that you could walk the dog first; a joke, translate in spirit, short</extracomment>
        <translatorcomment>The jokes use the infinitive, the neutral form of Hebrew signs and instructions.</translatorcomment>
        <translation>קודם לטייל עם הכלב!</translation>
    </message>
    <message>
        <source>Sit Down and Relax</source>
        <extracomment>shown under a countdown of 40 to 49 seconds: plenty of time; translate in spirit, short</extracomment>
        <translation>לשבת ולהירגע</translation>
    </message>
    <message>
        <source>Take it Easy</source>
        <extracomment>shown under a countdown of 30 to 39 seconds; translate in spirit, short</extracomment>
        <translation>בלי לחץ</translation>
    </message>
    <message>
        <source>Think Faster!</source>
        <extracomment>shown under a countdown of 20 to 29 seconds; translate in spirit, short</extracomment>
        <translation>לחשוב מהר יותר!</translation>
    </message>
    <message>
        <source>Mission Impossible!</source>
        <extracomment>shown under a countdown of 10 to 19 seconds, the hardest; a joke after the film title, translate in spirit, short</extracomment>
        <translatorcomment>The film&apos;s Hebrew title.</translatorcomment>
        <translation>משימה בלתי אפשרית!</translation>
    </message>
    <message>
        <source>Time Stands Still!</source>
        <extracomment>shown under the countdown setting past 50 seconds: no countdown at all, the car waits until it is sent; a joke in the spirit of the others, short</extracomment>
        <translation>הזמן עומד מלכת!</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>roadshift: the records could not be saved in %1: %2</source>
        <extracomment>one line on standard error; %1 is a file, %2 the reason the system gave</extracomment>
        <translation>roadshift: לא ניתן היה לשמור את השיאים בקובץ %1: %2</translation>
    </message>
    <message>
        <source>the lock cannot be made</source>
        <translation>לא ניתן ליצור את הנעילה</translation>
    </message>
    <message>
        <source>the file system refused the write</source>
        <translation>מערכת הקבצים סירבה לכתיבה</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>זה לא קובץ רגיל</translation>
    </message>
    <message>
        <source>it is not a plain settings file; the game starts from its own settings and leaves it alone</source>
        <extracomment>on standard error, after &quot;passed over &lt;settings file&gt;:&quot;; a FIFO or a folder is there</extracomment>
        <translation>זה לא קובץ הגדרות רגיל; המשחק מתחיל מההגדרות שלו ולא נוגע בו</translation>
    </message>
    <message>
        <source>it holds no settings the game can read; the game starts from its own settings</source>
        <extracomment>on standard error, after &quot;passed over &lt;the settings file&gt;:&quot;; the file is damaged</extracomment>
        <translation>אין בו הגדרות שהמשחק יכול לקרוא; המשחק מתחיל מההגדרות שלו</translation>
    </message>
    <message>
        <source>roadshift: passed over %1: %2</source>
        <extracomment>one line on standard error; %1 is a file the game passed over, %2 why</extracomment>
        <translation>roadshift: המשחק דילג על %1: %2</translation>
    </message>
    <message>
        <source>roadshift: the settings could not be saved in %1: %2</source>
        <extracomment>one line on standard error; %1 is the settings file, %2 why it was not written</extracomment>
        <translation>roadshift: לא ניתן היה לשמור את ההגדרות בקובץ %1: %2</translation>
    </message>
    <message>
        <source>it is a link to a file that is not the game&apos;s</source>
        <extracomment>why nothing was written: the settings or records file is a link to a file of another program&apos;s</extracomment>
        <translation>זה קישור לקובץ שאינו של המשחק</translation>
    </message>
    <message>
        <source>it is larger than any file the game writes</source>
        <extracomment>why a file was put aside: it is larger than any the game writes</extracomment>
        <translation>הוא גדול מכל קובץ שהמשחק כותב</translation>
    </message>
    <message>
        <source>it holds nothing the game wrote</source>
        <extracomment>why a file was put aside: it holds nothing the game wrote</extracomment>
        <translation>אין בו שום דבר שהמשחק כתב</translation>
    </message>
    <message>
        <source>roadshift: put %1 aside as %2: %3; the game starts a new one</source>
        <extracomment>one line on standard error; %1 is a file the game found in its place, %2 the new name it now has, %3 why it was put aside</extracomment>
        <translation>roadshift: המשחק העביר את %1 הצידה בשם %2: %3; הוא יוצר קובץ חדש</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>roadshift: playing without sound: %1</source>
        <extracomment>one line on standard error when the game cannot play sound; %1 is why</extracomment>
        <translation>roadshift: משחקים בלי קול: %1</translation>
    </message>
    <message>
        <source>no sound device</source>
        <extracomment>why the game plays without sound, after &quot;playing without sound:&quot;</extracomment>
        <translation>אין התקן שמע</translation>
    </message>
    <message>
        <source>the sound device cannot be used</source>
        <extracomment>why the game plays without sound, after &quot;playing without sound:&quot;</extracomment>
        <translation>לא ניתן להשתמש בהתקן השמע</translation>
    </message>
    <message>
        <source>the OpenAL library is missing</source>
        <extracomment>why the game plays without sound, after &quot;playing without sound:&quot;</extracomment>
        <translation>ספריית OpenAL חסרה</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message numerus="yes">
        <source>%n point(s)</source>
        <extracomment>a score read by a screen reader</extracomment>
        <translation>
            <numerusform>%n נקודה</numerusform>
            <numerusform>%n נקודות</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>two sentences a screen reader says one after the other: %1 the first, which brings its own punctuation, %2 the second, which gets its full stop here</extracomment>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>the score under the board, read by a screen reader; %1 is the points, e.g. &quot;230 points&quot;</extracomment>
        <translation>ניקוד: %1</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>a sentence of its own: %1 is the score, e.g. &quot;Score: 230 points&quot;</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The car leaves in under a second</source>
        <extracomment>the countdown before the car drives off, read by a screen reader</extracomment>
        <translation>המכונית מתחילה לנסוע בעוד פחות משנייה</translation>
    </message>
    <message numerus="yes">
        <source>The car leaves in %n second(s)</source>
        <extracomment>the countdown before the car drives off, read by a screen reader</extracomment>
        <translation>
            <numerusform>המכונית מתחילה לנסוע בעוד %n שנייה</numerusform>
            <numerusform>המכונית מתחילה לנסוע בעוד %n שניות</numerusform>
        </translation>
    </message>
    <message>
        <source>Rank %1: %2, %3</source>
        <extracomment>a row of the top-ten table read by a screen reader, e.g. &quot;Rank 1: Racer, 230 points&quot;: %1 the rank, %2 the player&apos;s name, %3 the points</extracomment>
        <translation>מקום %1: %2, %3</translation>
    </message>
    <message>
        <source>no name</source>
        <extracomment>said for a top-ten row whose player left the name box empty</extracomment>
        <translation>בלי שם</translation>
    </message>
    <message>
        <source>The road reaches the exit at %1 at once</source>
        <translation>הכביש מגיע מיד ליציאה, %1</translation>
    </message>
    <message>
        <source>The road ends at once, facing %1 off the board</source>
        <translation>הכביש נגמר מיד ופונה %1 אל מחוץ ללוח</translation>
    </message>
    <message numerus="yes">
        <source>The road reaches the exit at %1 after %n tile(s)</source>
        <extracomment>%1 is a place (row 6, column 8); %n the road tiles on the way</extracomment>
        <translation>
            <numerusform>הכביש מגיע ליציאה, %1, אחרי %n אריח</numerusform>
            <numerusform>הכביש מגיע ליציאה, %1, אחרי %n אריחים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The road runs %n tile(s), then loops back to %1</source>
        <extracomment>the road comes back into itself; the car would drive round and round</extracomment>
        <translation>
            <numerusform>הכביש עובר %n אריח ואז חוזר במעגל אל %1</numerusform>
            <numerusform>הכביש עובר %n אריחים ואז חוזר במעגל אל %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Slid %1; the empty place is here now</source>
        <extracomment>after the tile under the cursor slid; %1 is the way it moved (left, right, up, down)</extracomment>
        <translation>האריח הוחלק %1; המשבצת הריקה עכשיו כאן</translation>
    </message>
    <message>
        <source>Tent jumped to %1; the empty place is here now, at %2</source>
        <extracomment>the tent jumps into the empty place wherever it is</extracomment>
        <translation>האוהל קפץ אל %1; המשבצת הריקה עכשיו כאן, %2</translation>
    </message>
    <message>
        <source>Cannot slide: not next to the empty place</source>
        <translation>אי אפשר להחליק: לא ליד המשבצת הריקה</translation>
    </message>
    <message>
        <source>Cannot slide: the car is here</source>
        <translation>אי אפשר להחליק: המכונית כאן</translation>
    </message>
    <message>
        <source>Cannot slide: this is the empty place</source>
        <translation>אי אפשר להחליק: זו המשבצת הריקה</translation>
    </message>
    <message>
        <source>No game running; press N to start one</source>
        <extracomment>a key on the board while no game is being played</extracomment>
        <translation>אין משחק פעיל; הקישו N כדי להתחיל</translation>
    </message>
    <message>
        <source>Cannot turn a tent</source>
        <translation>אי אפשר לסובב אוהל</translation>
    </message>
    <message>
        <source>Cannot turn the empty place</source>
        <translation>אי אפשר לסובב את המשבצת הריקה</translation>
    </message>
    <message>
        <source>Cannot turn the exit</source>
        <translation>אי אפשר לסובב את היציאה</translation>
    </message>
    <message>
        <source>Exits: %1; countdown: %2 seconds</source>
        <extracomment>the difficulty panel: %1 the number of exits, %2 the countdown in seconds</extracomment>
        <translation>יציאות: %1; ספירה לאחור: %2 שניות</translation>
    </message>
    <message>
        <source>The car is off</source>
        <extracomment>the countdown is over and the car drives onto the board</extracomment>
        <translatorcomment>&quot;The car is on its way&quot;, without the verb יוצאת, which shares its root with the exits.</translatorcomment>
        <translation>המכונית בדרך</translation>
    </message>
    <message>
        <source>You won! %1 points, rank %2 in the top ten</source>
        <extracomment>%1 points, %2 the row the score took in the top ten</extracomment>
        <translation>ניצחתם! %1 נקודות, מקום %2 בעשרת הטובים</translation>
    </message>
    <message>
        <source>You won! %1 points, not in the top ten</source>
        <translation>ניצחתם! %1 נקודות, לא בעשרת הטובים</translation>
    </message>
    <message>
        <source>You lost: the car ran into a tent at %1</source>
        <extracomment>%1 is the place of the tent the car ran into</extracomment>
        <translation>הפסדתם: המכונית נתקעה באוהל, %1</translation>
    </message>
    <message>
        <source>You lost: the car ran into the empty place at %1</source>
        <translation>הפסדתם: המכונית נכנסה למשבצת הריקה, %1</translation>
    </message>
    <message>
        <source>You lost: %1 is closed to a car heading %2</source>
        <extracomment>%1 a place, %2 the way the car was heading (left, right, up, down)</extracomment>
        <translation>הפסדתם: המשבצת %1 סגורה בפני מכונית שנוסעת %2</translation>
    </message>
    <message>
        <source>You lost: the car left the board</source>
        <translation>הפסדתם: המכונית ירדה מהלוח</translation>
    </message>
    <message>
        <source>You lost: the car left the board at %1, heading %2</source>
        <extracomment>%1 the car&apos;s last place, %2 the way it left (left, right, up, down)</extracomment>
        <translation>הפסדתם: המכונית נסעה %2 וירדה מהלוח, %1</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>הפסדתם</translation>
    </message>
    <message>
        <source>Paused; press P to go on</source>
        <translation>הפסקה; הקישו P כדי להמשיך</translation>
    </message>
    <message>
        <source>Going on</source>
        <translation>ממשיכים</translation>
    </message>
    <message>
        <source>Car waits at START</source>
        <translation>המכונית מחכה ליד שלט ההתחלה</translation>
    </message>
    <message>
        <source>Car waits at START; countdown %1</source>
        <extracomment>%1 seconds before the car leaves</extracomment>
        <translation>המכונית מחכה ליד שלט ההתחלה; ספירה לאחור: %1</translation>
    </message>
    <message>
        <source>Car at %1, heading %2</source>
        <extracomment>%1 a place, %2 the way the car drives (left, right, up, down)</extracomment>
        <translation>המכונית: %1, נוסעת %2</translation>
    </message>
    <message>
        <source>Car stopped off the board</source>
        <translation>המכונית עומדת מחוץ ללוח</translation>
    </message>
    <message>
        <source>Car stopped at %1</source>
        <translation>המכונית עומדת: %1</translation>
    </message>
    <message>
        <source>No countdown: the car waits until you press G</source>
        <extracomment>the countdown label when there is no countdown, read by a screen reader</extracomment>
        <translation>בלי ספירה לאחור: המכונית מחכה עד שתקישו G</translation>
    </message>
    <message>
        <source>Exits: %1; no countdown</source>
        <extracomment>the difficulty panel: %1 the number of exits; the car waits until it is sent</extracomment>
        <translation>יציאות: %1; בלי ספירה לאחור</translation>
    </message>
    <message>
        <source>You won! %1 points; untimed, so not for the top ten</source>
        <extracomment>%1 points; a game without countdown does not enter the top ten</extracomment>
        <translation>ניצחתם! %1 נקודות; בלי ספירה לאחור, אז לא לעשרת הטובים</translation>
    </message>
    <message>
        <source>Game given up; press N for a new one</source>
        <extracomment>said when Escape gives up a game while the car drives</extracomment>
        <translation>ויתרתם על המשחק; הקישו N למשחק חדש</translation>
    </message>
    <message>
        <source>Game put away; press N for a new one</source>
        <extracomment>said when Escape puts a won or lost game away</extracomment>
        <translation>המשחק הוסר; הקישו N למשחק חדש</translation>
    </message>
    <message>
        <source>The car has not left yet: press G to send it</source>
        <extracomment>said when Escape is pressed during the countdown, when a game cannot be given up yet</extracomment>
        <translation>המכונית עוד לא זזה: הקישו G כדי לשלוח אותה לדרך</translation>
    </message>
    <message>
        <source>A game is on: Escape gives it up, or puts it away</source>
        <extracomment>said when F2 or N is pressed while a game, running or finished, covers START!</extracomment>
        <translation>יש משחק פעיל: Escape מוותר עליו או מסיר אותו</translation>
    </message>
    <message>
        <source>Sound on</source>
        <extracomment>said when M or the sound switch silences the game&apos;s sounds, or brings them back</extracomment>
        <translation>הצלילים פועלים</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>הצלילים כבויים</translation>
    </message>
    <message>
        <source>Blocked at once by the tent at %1</source>
        <extracomment>the road from the car or from START is blocked before its first tile</extracomment>
        <translation>הכביש נחסם מיד באוהל, %1</translation>
    </message>
    <message>
        <source>Blocked at once by the empty place at %1</source>
        <translation>הכביש נחסם מיד במשבצת הריקה, %1</translation>
    </message>
    <message>
        <source>Blocked at once at %1: %2, closed to a car heading %3</source>
        <extracomment>%1 the blocking place, %2 the tile there (curve up left), %3 the way the road heads into it (left, right, up, down)</extracomment>
        <translation>הכביש נחסם מיד, %1: %2, סגור בפני מכונית שנוסעת %3</translation>
    </message>
    <message numerus="yes">
        <source>Blocked by the tent at %1, after %n tile(s)</source>
        <extracomment>%1 the place of the tent that blocks the road; %n the road tiles before it</extracomment>
        <translation>
            <numerusform>הכביש נחסם באוהל, %1, אחרי %n אריח</numerusform>
            <numerusform>הכביש נחסם באוהל, %1, אחרי %n אריחים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blocked by the empty place at %1, after %n tile(s)</source>
        <translation>
            <numerusform>הכביש נחסם במשבצת הריקה, %1, אחרי %n אריח</numerusform>
            <numerusform>הכביש נחסם במשבצת הריקה, %1, אחרי %n אריחים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blocked at %1 after %n tile(s): %2, closed to a car heading %3</source>
        <extracomment>%1 the blocking place, %2 the tile there (curve up left), %3 the way the road heads into it (left, right, up, down); %n the road tiles before it</extracomment>
        <translation>
            <numerusform>הכביש נחסם, %1, אחרי %n אריח: %2, סגור בפני מכונית שנוסעת %3</numerusform>
            <numerusform>הכביש נחסם, %1, אחרי %n אריחים: %2, סגור בפני מכונית שנוסעת %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The road leaves the board at %1, heading %2, after %n tile(s)</source>
        <extracomment>%1 the last road place, %2 the way the road leaves the board (left, right, up, down)</extracomment>
        <translation>
            <numerusform>הכביש פונה %2 אל מחוץ ללוח, %1, אחרי %n אריח</numerusform>
            <numerusform>הכביש פונה %2 אל מחוץ ללוח, %1, אחרי %n אריחים</numerusform>
        </translation>
    </message>
    <message>
        <source>then the road reaches the exit at %1</source>
        <translation>ואז הכביש מגיע ליציאה, %1</translation>
    </message>
    <message numerus="yes">
        <source>then the road runs %n tile(s) and stops at %1</source>
        <extracomment>after a move that would open the road: %n its tiles then, %1 where it then stops</extracomment>
        <translation>
            <numerusform>ואז הכביש עובר %n אריח ונעצר, %1</numerusform>
            <numerusform>ואז הכביש עובר %n אריחים ונעצר, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>two parts of one piece of advice: %1 the move, %2 what follows it</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>Turn it once with R</source>
        <extracomment>advice on the tile just named, which blocks the road or leads it off the board; %1 is the key combination Shift+R, named by Qt in the player&apos;s language</extracomment>
        <translation>סובבו אותו פעם אחת עם R</translation>
    </message>
    <message>
        <source>Turn it twice with R</source>
        <translation>סובבו אותו פעמיים עם R</translation>
    </message>
    <message>
        <source>Slide in the tile from %1: %2</source>
        <extracomment>advice: %1 the place of a tile next to the empty place, %2 that tile (curve up left)</extracomment>
        <translation>החליקו לכאן את האריח, %1: %2</translation>
    </message>
    <message>
        <source>Press the tent: it jumps to the empty place at %1</source>
        <extracomment>advice: %1 the empty place, wherever it is, into which the tent would jump</extracomment>
        <translation>לחצו על האוהל: הוא יקפוץ אל המשבצת הריקה, %1</translation>
    </message>
    <message>
        <source>then slide in the tile from %1: %2</source>
        <extracomment>advice after the tent&apos;s jump: %1 the place of a tile that could then slide into the tent&apos;s place, %2 that tile (curve up left)</extracomment>
        <translation>ואז החליקו לכאן את האריח, %1: %2</translation>
    </message>
    <message>
        <source>No tile next to it joins the road as it lies</source>
        <extracomment>advice on the empty place that blocks the road: no tile beside it would join the road</extracomment>
        <translation>אף אריח לידה לא מתחבר לכביש כמו שהוא מונח עכשיו</translation>
    </message>
    <message>
        <source>Road reaches the exit at %1!</source>
        <extracomment>said after a move that changed the road: it now reaches the exit at %1</extracomment>
        <translation>הכביש מגיע ליציאה, %1!</translation>
    </message>
    <message>
        <source>New game; the car waits until you press G</source>
        <translation>משחק חדש; המכונית מחכה עד שתקישו G</translation>
    </message>
    <message>
        <source>New game; the car leaves in %1 seconds</source>
        <translation>משחק חדש; המכונית מתחילה לנסוע בעוד %1 שניות</translation>
    </message>
    <message>
        <source>Exit: %1</source>
        <extracomment>the one exit of a new game: %1 its place</extracomment>
        <translation>יציאה: %1</translation>
    </message>
    <message>
        <source>Exit %1: %2</source>
        <translation>יציאה %1: %2</translation>
    </message>
    <message>
        <source>. </source>
        <extracomment>between the sentences of one announcement</extracomment>
        <translation>. </translation>
    </message>
    <message>
        <source>Turn it back with %1</source>
        <translation>סובבו אותו בחזרה עם %1</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <extracomment>the countdown before the car leaves, said at 10 and 5 seconds and in its last three</extracomment>
        <translation>
            <numerusform>%n שנייה</numerusform>
            <numerusform>%n שניות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) to the exit at %1</source>
        <extracomment>terse speech, W: %n road tiles up to the exit at %1 (&quot;2 8&quot;)</extracomment>
        <translation>
            <numerusform>%n אריח עד היציאה %1</numerusform>
            <numerusform>%n אריחים עד היציאה %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), tent at %1</source>
        <extracomment>terse speech, W: %n road tiles, then the tent at %1 (&quot;2 6&quot;) blocks the road</extracomment>
        <translation>
            <numerusform>%n אריח, אוהל %1</numerusform>
            <numerusform>%n אריחים, אוהל %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), empty place at %1</source>
        <translation>
            <numerusform>%n אריח, משבצת ריקה %1</numerusform>
            <numerusform>%n אריחים, משבצת ריקה %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), blocked at %1: %2, heading %3</source>
        <extracomment>terse speech, W: %n road tiles, then %1 (&quot;2 6&quot;) blocks it: %2 its tile&apos;s open sides (&quot;up left&quot;), %3 the way the road heads into it (left, right, up, down)</extracomment>
        <translation>
            <numerusform>%n אריח, נחסם %1: %2, פונה %3</numerusform>
            <numerusform>%n אריחים, נחסם %1: %2, פונה %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Leaves the board at once, heading %1</source>
        <extracomment>terse speech, W: the road leaves the board before its first tile, heading %1</extracomment>
        <translatorcomment>As in the full sentences, the road &quot;פונה ... אל מחוץ ללוח&quot;: the verb יוצא shares its root with the exits (יציאה).</translatorcomment>
        <translation>פונה מיד %1 אל מחוץ ללוח</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), leaves the board at %1, heading %2</source>
        <extracomment>terse speech, W: %n road tiles, the last at %1 (&quot;5 1&quot;), from where the road leaves the board heading %2 (left, right, up, down)</extracomment>
        <translation>
            <numerusform>%n אריח, פונה %2 אל מחוץ ללוח, %1</numerusform>
            <numerusform>%n אריחים, פונה %2 אל מחוץ ללוח, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), loops back to %1</source>
        <translation>
            <numerusform>%n אריח, חוזר במעגל אל %1</numerusform>
            <numerusform>%n אריחים, חוזר במעגל אל %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn once</source>
        <extracomment>terse advice on the tile just named: turn it once with R, twice, or back with %1 (Shift+R)</extracomment>
        <translation>סובבו פעם אחת</translation>
    </message>
    <message>
        <source>Turn twice</source>
        <translation>סובבו פעמיים</translation>
    </message>
    <message>
        <source>Turn back with %1</source>
        <translation>סובבו בחזרה עם %1</translation>
    </message>
    <message>
        <source>Slide in %1: %2</source>
        <extracomment>terse advice: slide in the tile from %1 (&quot;3 4&quot;), %2 its open sides (&quot;down left&quot;)</extracomment>
        <translation>החליקו אריח %1: %2</translation>
    </message>
    <message>
        <source>Tent to %1</source>
        <extracomment>terse advice: press the tent, which jumps to the empty place at %1 (&quot;3 4&quot;)</extracomment>
        <translation>אוהל אל %1</translation>
    </message>
    <message>
        <source>%1, then slide in %2: %3</source>
        <extracomment>terse advice after the tent&apos;s jump: %1 the tent&apos;s advice, then slide in the tile from %2 (&quot;3 4&quot;), %3 its open sides</extracomment>
        <translation>%1, ואז החליקו אריח %2: %3</translation>
    </message>
    <message>
        <source>Exit %1 reached!</source>
        <extracomment>terse speech after a move: the road now reaches the exit at %1 (&quot;1 8&quot;)</extracomment>
        <translation>הכביש הגיע ליציאה %1!</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), leaves %1</source>
        <extracomment>terse speech after a move: %n road tiles, the last at %1 (&quot;5 1&quot;), from where the road leaves the board</extracomment>
        <translation>
            <numerusform>%n אריח, החוצה %1</numerusform>
            <numerusform>%n אריחים, החוצה %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Road now %n tile(s); leaves the board at %1, heading %2</source>
        <extracomment>said after a move that changed the road: %n its tiles now, %1 its last place, %2 the way it leaves the board there (left, right, up, down)</extracomment>
        <translation>
            <numerusform>אורך הכביש עכשיו %n אריח; הוא פונה %2 אל מחוץ ללוח, %1</numerusform>
            <numerusform>אורך הכביש עכשיו %n אריחים; הוא פונה %2 אל מחוץ ללוח, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), loops %1</source>
        <translation>
            <numerusform>%n אריח, מעגל %1</numerusform>
            <numerusform>%n אריחים, מעגל %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Road now %n tile(s); loops back to %1</source>
        <extracomment>said after a move that changed the road: it runs %n tiles, then comes back into itself at %1</extracomment>
        <translation>
            <numerusform>אורך הכביש עכשיו %n אריח; הוא חוזר במעגל אל %1</numerusform>
            <numerusform>אורך הכביש עכשיו %n אריחים; הוא חוזר במעגל אל %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), blocked %1</source>
        <extracomment>terse speech after a move: %n road tiles, then the place %1 (&quot;5 1&quot;) that the road cannot enter (a tent, the empty place or a closed side)</extracomment>
        <translation>
            <numerusform>%n אריח, נחסם %1</numerusform>
            <numerusform>%n אריחים, נחסם %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Road now %n tile(s); blocked at %1</source>
        <extracomment>said after a move that changed the road: %n its tiles now, %1 the place it cannot enter (a tent, the empty place or a closed side)</extracomment>
        <translation>
            <numerusform>אורך הכביש עכשיו %n אריח; הוא נחסם, %1</numerusform>
            <numerusform>אורך הכביש עכשיו %n אריחים; הוא נחסם, %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Slid %1</source>
        <extracomment>terse speech after the tile under the cursor slid; %1 the way it moved</extracomment>
        <translation>הוחלק %1</translation>
    </message>
    <message>
        <source>Tent jumped</source>
        <extracomment>terse speech: the tent under the cursor jumped into the empty place, which is now under the cursor</extracomment>
        <translation>האוהל קפץ</translation>
    </message>
    <message>
        <source>Not beside the empty place</source>
        <extracomment>terse speech: the tile under the cursor cannot slide, as it is not beside the empty place</extracomment>
        <translation>לא ליד המשבצת הריקה</translation>
    </message>
    <message>
        <source>New game, untimed</source>
        <extracomment>terse speech: a new game whose car waits until the player sends it</extracomment>
        <translation>משחק חדש, בלי ספירה לאחור</translation>
    </message>
    <message>
        <source>New game, %1 seconds</source>
        <translation>משחק חדש, %1 שניות</translation>
    </message>
    <message>
        <source>Exits: %1</source>
        <extracomment>terse speech: the exits of a new game, nearest the road&apos;s end first: %1 their places (&quot;1 8; 3 8&quot;)</extracomment>
        <translation>יציאות: %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Empty: %1</source>
        <extracomment>terse speech: where the empty place of a new game is, %1 (&quot;2 4&quot;)</extracomment>
        <translation>משבצת ריקה: %1</translation>
    </message>
    <message>
        <source>The empty place is at %1</source>
        <extracomment>where the empty place of a new game is: %1 its place (row 2, column 4)</extracomment>
        <translation>המשבצת הריקה: %1</translation>
    </message>
    <message>
        <source>No row %1: rows 1 to 6</source>
        <extracomment>the player typed a row number that the board does not have; %1 is it, and the board&apos;s rows are numbered 1 to 6</extracomment>
        <translation>אין שורה %1: השורות הן 1 עד 6</translation>
    </message>
    <message>
        <source>No column %1: columns 1 to 8</source>
        <extracomment>the player typed a row, then a column number that the board does not have; %1 is it</extracomment>
        <translation>אין עמודה %1: העמודות הן 1 עד 8</translation>
    </message>
    <message>
        <source>longer countdown, now no countdown</source>
        <extracomment>the button that lengthens the countdown, which is now off: the car waits until it is sent</extracomment>
        <translation>ספירה לאחור ארוכה יותר, עכשיו בלי ספירה לאחור</translation>
    </message>
    <message>
        <source>shorter countdown, now no countdown</source>
        <translation>ספירה לאחור קצרה יותר, עכשיו בלי ספירה לאחור</translation>
    </message>
    <message numerus="yes">
        <source>longer countdown, now %n second(s)</source>
        <extracomment>the button that lengthens the countdown; %n the countdown it now shows</extracomment>
        <translation>
            <numerusform>ספירה לאחור ארוכה יותר, עכשיו %n שנייה</numerusform>
            <numerusform>ספירה לאחור ארוכה יותר, עכשיו %n שניות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shorter countdown, now %n second(s)</source>
        <extracomment>the button that shortens the countdown; %n the countdown it now shows</extracomment>
        <translation>
            <numerusform>ספירה לאחור קצרה יותר, עכשיו %n שנייה</numerusform>
            <numerusform>ספירה לאחור קצרה יותר, עכשיו %n שניות</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TopTen</name>
    <message>
        <source>You failed to make it to the Top Ten</source>
        <extracomment>shown under the banner after a win whose points are too few for the top-ten table</extracomment>
        <translation>לא נכנסתם לעשרת הטובים</translation>
    </message>
    <message>
        <source>Your points is ranked #%1 in the Top Ten</source>
        <extracomment>shown under the banner after a win that enters the top-ten table; %1 is the rank, 1 to 10</extracomment>
        <translation>הניקוד שלכם במקום %1 בעשרת הטובים</translation>
    </message>
    <message>
        <source>No countdown, so no place in the Top Ten</source>
        <extracomment>shown under the banner after a win without countdown</extracomment>
        <translation>בלי ספירה לאחור, אין מקום בעשרת הטובים</translation>
    </message>
</context>
<context>
    <name>UntimedTable</name>
    <message>
        <source>no name</source>
        <extracomment>in the table of wins without countdown, for a player who typed no name</extracomment>
        <translation>בלי שם</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <extracomment>a row of the table of wins without countdown: %1 the row&apos;s number, %2 the player&apos;s name, %3 the moves they made (&quot;8 moves&quot;)</extracomment>
        <translation>%1. %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n מהלך</numerusform>
            <numerusform>%n מהלכים</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, fewest %2</source>
        <extracomment>a row of the table of wins without countdown, continued: %1 the row so far, %2 the fewest moves the board could have been won in</extracomment>
        <translation>%1, מינימום %2</translation>
    </message>
    <message>
        <source>Too many moves for the table without countdown</source>
        <extracomment>said after a win without countdown that took too many moves for its table</extracomment>
        <translatorcomment>The table is &quot;טבלת הניצחונות בלי ספירה לאחור&quot; throughout, like &quot;עשרת הטובים&quot;.</translatorcomment>
        <translation>יותר מדי מהלכים בשביל טבלת הניצחונות בלי ספירה לאחור</translation>
    </message>
    <message>
        <source>Row %1 in the table without countdown</source>
        <extracomment>said after a win without countdown: %1 the row it took in their table, 1 to 10</extracomment>
        <translation>מקום %1 בטבלת הניצחונות בלי ספירה לאחור</translation>
    </message>
</context>
</TS>
