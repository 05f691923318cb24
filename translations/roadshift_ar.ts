<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Roadshift</source>
        <extracomment>the about box&apos;s title; keep the game&apos;s name Roadshift as it is</extracomment>
        <translation>عن Roadshift</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>the about box&apos;s first tab, which shows the game&apos;s picture</extracomment>
        <translation>عن اللعبة</translation>
    </message>
    <message>
        <source>Stats</source>
        <extracomment>the about box&apos;s second tab, with the numbers of games played, won and lost</extracomment>
        <translation>إحصاءات</translation>
    </message>
    <message>
        <source>This game (accumulative)</source>
        <extracomment>a heading in the statistics: the numbers below count every game since the first start</extracomment>
        <translatorcomment>A heading over lifetime counters: &quot;since the first start&quot; says what &quot;accumulative&quot; means, in plain words.</translatorcomment>
        <translation>منذ أول تشغيل</translation>
    </message>
    <message>
        <source>Number of times you opened this game </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>عدد مرات تشغيل اللعبة </translation>
    </message>
    <message>
        <source>Total number of games played until now </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>عدد الجولات حتى الآن </translation>
    </message>
    <message>
        <source>Total number of blocks the car pass through </source>
        <extracomment>a caption in the statistics, right-aligned beside its number: how many road tiles the car has driven over; keep the closing space</extracomment>
        <translation>عدد القطع التي عبرتها السيارة </translation>
    </message>
    <message>
        <source>This session</source>
        <extracomment>a heading in the statistics: the numbers below count the games since the game was started</extracomment>
        <translatorcomment>&quot;هذه الجلسة&quot; (this session) is the usual Arabic word for one run of a program.</translatorcomment>
        <translation>هذه الجلسة</translation>
    </message>
    <message>
        <source>Number of games won </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>عدد مرات الفوز </translation>
    </message>
    <message>
        <source>Number of games lost </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>عدد مرات الخسارة </translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>the button that closes the about box</extracomment>
        <translatorcomment>Arabic numbers in these texts are written with the Arabic-Indic digits (١٠) that QLocale uses for Arabic.</translatorcomment>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>No countdown</source>
        <extracomment>the about box&apos;s third tab: the table of wins without countdown, ranked by moves</extracomment>
        <translation>بلا عد تنازلي</translation>
    </message>
    <message>
        <source>Wins without countdown, fewest moves first</source>
        <extracomment>the heading of the table of wins without countdown: fewest moves first, each with the fewest moves its board could have been won in</extracomment>
        <translation>الفوز بلا عد تنازلي، الأقل حركات أولًا</translation>
    </message>
    <message>
        <source>No win without countdown yet</source>
        <extracomment>the table of wins without countdown while it has none</extracomment>
        <translation>لا فوز بلا عد تنازلي حتى الآن</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Speech brief</source>
        <extracomment>the game now speaks only events and answers, in short sentences, without the countdown&apos;s seconds</extracomment>
        <translation>التعليق الصوتي: مختصر</translation>
    </message>
    <message>
        <source>Speech silent</source>
        <extracomment>the game&apos;s own announcements are off; the screen reader still reads the places</extracomment>
        <translation>التعليق الصوتي: صامت</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>التعليق الصوتي: مفصّل</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <extracomment>the game now speaks in short sentences, for a player who knows the game</extracomment>
        <translatorcomment>The four levels are مفصّل (full), مقتضب (terse: short sentences for a player who knows the game), مختصر (brief) and صامت (silent), as the help says.</translatorcomment>
        <translation>التعليق الصوتي: مقتضب</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>. </source>
        <extracomment>between sentences the game says at the same moment (&quot;The car is off. You lost: ...&quot;)</extracomment>
        <translatorcomment>Arabic uses the Latin full stop; the comma (،) and semicolon (؛) are the Arabic ones throughout.</translatorcomment>
        <translation>. </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Roadshift, a puzzle game: slide and turn road tiles to lead a car that drives by itself
into one of the exits.</source>
        <extracomment>the first lines of --help; keep the line break where a line would pass 80 characters</extracomment>
        <translation>Roadshift لعبة ألغاز: حرّك قطع الطريق وأدِرها لتقود سيارة تسير وحدها
إلى أحد المخارج.</translation>
    </message>
    <message>
        <source>Show this help and leave.</source>
        <extracomment>what --help does, in the list of options</extracomment>
        <translation>عرض هذه المساعدة والخروج.</translation>
    </message>
    <message>
        <source>Show the version and leave.</source>
        <extracomment>what --version does, in the list of options</extracomment>
        <translation>عرض رقم الإصدار والخروج.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word on the command line that is no option</extracomment>
        <translation>وسيط غير متوقع «%1».</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.
</source>
        <extracomment>%1 is the program&apos;s name, %2 says what was wrong with the command line</extracomment>
        <translation>%1: %2 جرّب «%1 --help».
</translation>
    </message>
    <message>
        <source>roadshift: the answer could not be written: %1</source>
        <extracomment>on standard error when --help or --version could not print; %1 is the system&apos;s reason</extracomment>
        <translation>roadshift: تعذّرت كتابة الرد: %1</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option given without the value it needs, e.g. -platform</extracomment>
        <translation>تنقص قيمة بعد «%1».</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
</source>
        <extracomment>%1 is the program&apos;s name; &quot;[options]&quot; stands for the options listed below</extracomment>
        <translation>الاستخدام: %1 [خيارات]
</translation>
    </message>
    <message>
        <source>Without options the game starts. The options every Qt program takes,
such as -platform, -style and -reverse, are passed on to Qt.
</source>
        <translation>دون خيارات تبدأ اللعبة. أما الخيارات التي يقبلها كل برنامج Qt،
مثل -platform و -style و -reverse، فتُمرَّر إلى Qt.
</translation>
    </message>
</context>
<context>
    <name>FewestMoves</name>
    <message numerus="yes">
        <source>This board could be won in %n move(s)</source>
        <extracomment>after a game, under the banner and spoken: the fewest moves (slides, tent jumps and quarter turns) that would have won the board as it was dealt</extracomment>
        <translation>
            <numerusform>كان يمكن الفوز بهذه اللوحة في %n حركة</numerusform>
            <numerusform>كان يمكن الفوز بهذه اللوحة في %n حركة</numerusform>
            <numerusform>كان يمكن الفوز بهذه اللوحة في %n حركتين</numerusform>
            <numerusform>كان يمكن الفوز بهذه اللوحة في %n حركات</numerusform>
            <numerusform>كان يمكن الفوز بهذه اللوحة في %n حركة</numerusform>
            <numerusform>كان يمكن الفوز بهذه اللوحة في %n حركة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This board cannot be won in %n move(s) or fewer</source>
        <extracomment>after a game: the search found no win of %n moves or fewer on this board</extracomment>
        <translation>
            <numerusform>لا يمكن الفوز بهذه اللوحة في %n حركة أو أقل</numerusform>
            <numerusform>لا يمكن الفوز بهذه اللوحة في %n حركة أو أقل</numerusform>
            <numerusform>لا يمكن الفوز بهذه اللوحة في %n حركتين أو أقل</numerusform>
            <numerusform>لا يمكن الفوز بهذه اللوحة في %n حركات أو أقل</numerusform>
            <numerusform>لا يمكن الفوز بهذه اللوحة في %n حركة أو أقل</numerusform>
            <numerusform>لا يمكن الفوز بهذه اللوحة في %n حركة أو أقل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Winning this board takes at least %n move(s)</source>
        <extracomment>after a game: the search stopped before it found a win; every win takes %n moves or more</extracomment>
        <translation>
            <numerusform>يحتاج الفوز بهذه اللوحة إلى %n حركة على الأقل</numerusform>
            <numerusform>يحتاج الفوز بهذه اللوحة إلى %n حركة على الأقل</numerusform>
            <numerusform>يحتاج الفوز بهذه اللوحة إلى %n حركتين على الأقل</numerusform>
            <numerusform>يحتاج الفوز بهذه اللوحة إلى %n حركات على الأقل</numerusform>
            <numerusform>يحتاج الفوز بهذه اللوحة إلى %n حركة على الأقل</numerusform>
            <numerusform>يحتاج الفوز بهذه اللوحة إلى %n حركة على الأقل</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you used %n</source>
        <extracomment>after a won game, following the sentence on the fewest moves: the moves the player made</extracomment>
        <translatorcomment>&quot;حركاتك: %n&quot; (your moves: %n) needs no noun after the number and no gender.</translatorcomment>
        <translation>
            <numerusform>حركاتك: %n</numerusform>
            <numerusform>حركاتك: %n</numerusform>
            <numerusform>حركاتك: %n</numerusform>
            <numerusform>حركاتك: %n</numerusform>
            <numerusform>حركاتك: %n</numerusform>
            <numerusform>حركاتك: %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>after a won game: %1 the sentence on the fewest moves, %2 the moves the player made</extracomment>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>Turn %1 once</source>
        <extracomment>terse speech, W&apos;s advice: turn the tile at %1 (&quot;2 6&quot;) once with R, twice, or back with %2 (Shift+R)</extracomment>
        <translation>أدِر %1 مرة</translation>
    </message>
    <message>
        <source>Turn %1 twice</source>
        <translation>أدِر %1 مرتين</translation>
    </message>
    <message>
        <source>Turn %1 back with %2</source>
        <translation>أدِر %1 بالعكس، %2</translation>
    </message>
    <message>
        <source>Turn the tile at %1 once with R</source>
        <extracomment>W&apos;s advice on a tile other than the one W has just named; %1 its place</extracomment>
        <translation>أدِر القطعة التي عند %1 مرة واحدة بالمفتاح R</translation>
    </message>
    <message>
        <source>Turn the tile at %1 twice with R</source>
        <extracomment>W&apos;s advice on a tile other than the one W has just named; %1 its place</extracomment>
        <translation>أدِر القطعة التي عند %1 مرتين بالمفتاح R</translation>
    </message>
    <message>
        <source>Turn the tile at %1 back with %2</source>
        <extracomment>W&apos;s advice on a tile other than the one W has just named; %1 its place, %2 the key combination Shift+R, named by Qt in the player&apos;s language</extracomment>
        <translation>أدِر القطعة التي عند %1 بالعكس بالمفتاحين %2</translation>
    </message>
    <message>
        <source>Tent %1 to %2</source>
        <extracomment>terse speech, W&apos;s advice: press the tent at %1 (&quot;3 4&quot;); it jumps to the empty place at %2</extracomment>
        <translation>الخيمة %1 إلى %2</translation>
    </message>
    <message>
        <source>Press the tent at %1: it jumps to the empty place at %2</source>
        <extracomment>W&apos;s advice on a tent other than the one W has just named: %1 its place, %2 the empty place, wherever it is, into which it would jump</extracomment>
        <translation>اضغط على الخيمة عند %1: ستقفز إلى المربع الفارغ عند %2</translation>
    </message>
    <message numerus="yes">
        <source>Win in %n</source>
        <extracomment>terse speech, after W&apos;s advice: the fewest moves to a win from here</extracomment>
        <translation>
            <numerusform>%n حركة للفوز</numerusform>
            <numerusform>%n حركة للفوز</numerusform>
            <numerusform>%n حركتان للفوز</numerusform>
            <numerusform>%n حركات للفوز</numerusform>
            <numerusform>%n حركة للفوز</numerusform>
            <numerusform>%n حركة للفوز</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A win in %n move(s)</source>
        <extracomment>after W&apos;s advice: the fewest moves from the board as it is to a win, that move included</extracomment>
        <translation>
            <numerusform>يمكن الفوز في %n حركة</numerusform>
            <numerusform>يمكن الفوز في %n حركة</numerusform>
            <numerusform>يمكن الفوز في %n حركتين</numerusform>
            <numerusform>يمكن الفوز في %n حركات</numerusform>
            <numerusform>يمكن الفوز في %n حركة</numerusform>
            <numerusform>يمكن الفوز في %n حركة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 back</source>
        <extracomment>terse W&apos;s plan: turn the tile at %1 (&quot;2 6&quot;) back once, with Shift+R</extracomment>
        <translation>%1 بالعكس</translation>
    </message>
    <message>
        <source>%1 twice</source>
        <extracomment>terse W&apos;s plan: turn the tile at %1 (&quot;2 6&quot;) twice with R</extracomment>
        <translation>%1 مرتين</translation>
    </message>
    <message>
        <source>%1 once</source>
        <extracomment>terse W&apos;s plan: turn the tile at %1 (&quot;2 6&quot;) once with R</extracomment>
        <translation>%1 مرة</translation>
    </message>
    <message>
        <source>slide %1</source>
        <extracomment>terse W&apos;s plan: slide the tile at %1 (&quot;3 4&quot;) into the empty place next to it</extracomment>
        <translation>حرّك %1</translation>
    </message>
    <message>
        <source>tent %1</source>
        <extracomment>terse W&apos;s plan: press the tent at %1 (&quot;3 4&quot;), which jumps to the empty place</extracomment>
        <translation>الخيمة %1</translation>
    </message>
    <message>
        <source>then W</source>
        <extracomment>terse W&apos;s plan, after its first six steps: press W again for the rest</extracomment>
        <translation>ثم W</translation>
    </message>
    <message numerus="yes">
        <source>Win in %n: %1</source>
        <extracomment>terse W: %n the moves a shortest win takes from here, %1 its steps one after the other (&quot;1 2 back; 2 2 once; slide 3 4&quot;)</extracomment>
        <translation>
            <numerusform>%n حركة للفوز: %1</numerusform>
            <numerusform>%n حركة للفوز: %1</numerusform>
            <numerusform>%n حركتان للفوز: %1</numerusform>
            <numerusform>%n حركات للفوز: %1</numerusform>
            <numerusform>%n حركة للفوز: %1</numerusform>
            <numerusform>%n حركة للفوز: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>roadshift: no installed font shows %1 (fonts-noto-cjk has it); playing in English
</source>
        <translation>roadshift: لا يوجد خط مثبّت يعرض %1 (تجده في fonts-noto-cjk)؛ اللعب بالإنجليزية
</translation>
    </message>
</context>
<context>
    <name>HelpBox</name>
    <message>
        <source>How to play</source>
        <extracomment>the title of the box with the rules of the game</extracomment>
        <translation>طريقة اللعب</translation>
    </message>
    <message>
        <source>Objective</source>
        <extracomment>a heading in the rules: what the game is about</extracomment>
        <translation>هدف اللعبة</translation>
    </message>
    <message>
        <source>When the countdown reaches zero, your car will start moving. You must set a proper path for the car to move around. For each tile of road it pass through, you will gain 10 points.</source>
        <extracomment>in the rules, beside a picture of the countdown; its room holds about a third more than the English, no more</extracomment>
        <translatorcomment>The English grammar slip (&quot;it pass&quot;) is not copied. The number is written in Arabic-Indic digits, as QLocale writes the numbers the game fills in.</translatorcomment>
        <translation>عندما يصل العد التنازلي إلى الصفر، تنطلق سيارتك. مهّد لها طريقًا مناسبًا تسير عليه. وعن كل قطعة طريق تعبرها تربح ١٠&#xa0;نقاط.</translation>
    </message>
    <message>
        <source>You will win the game if you successfully guided the car to reach the &quot;exit point&quot;.</source>
        <extracomment>in the rules, beside a picture of an exit</extracomment>
        <translation>تفوز إذا أوصلت السيارة إلى «المخرج».</translation>
    </message>
    <message>
        <source>How to play?</source>
        <extracomment>a heading in the rules, over the mouse buttons&apos; use</extracomment>
        <translatorcomment>&quot;كيف ألعب؟&quot; would repeat the box&apos;s title; &quot;التحكم&quot; (controls) names what follows.</translatorcomment>
        <translation>التحكم</translation>
    </message>
    <message>
        <source>Use LEFT MOUSE BUTTON to shift the road into the blank tile.</source>
        <extracomment>in the rules: a left click on a tile beside the empty place slides it there; its room holds about a third more than the English, no more</extracomment>
        <translation>انقر بزر الفأرة الأيسر لتحرّك القطعة إلى المربع الفارغ.</translation>
    </message>
    <message>
        <source>Use RIGHT MOUSE BUTTON to rotate the road clockwise.</source>
        <extracomment>in the rules: a right click on a tile turns it a quarter turn</extracomment>
        <translation>انقر بزر الفأرة الأيمن لتدير القطعة باتجاه عقارب الساعة.</translation>
    </message>
    <message>
        <source>Get the idea?</source>
        <extracomment>the last heading in the rules: have you understood?</extracomment>
        <translation>هل فهمت الفكرة؟</translation>
    </message>
    <message>
        <source>I know you&apos;re a smart fellow! Enjoy! ^_^</source>
        <extracomment>the rules&apos; friendly last words with a smiling face ^_^; translate in spirit</extracomment>
        <translatorcomment>Translated in spirit and without grammatical gender: &quot;I trust your cleverness! Have fun playing!&quot; (&quot;أنت ذكي&quot; would address a boy only).</translatorcomment>
        <translation>أثق بذكائك! لعبًا ممتعًا!&#xa0;^_^</translation>
    </message>
    <message>
        <source>OK! Got it!</source>
        <extracomment>the button that closes the rules: I have understood</extracomment>
        <translatorcomment>&quot;فهمت&quot; unvocalized reads as &quot;I understood&quot;, which has no gender.</translatorcomment>
        <translation>حسنًا! فهمت!</translation>
    </message>
    <message>
        <source>M turns the sounds off and on.</source>
        <extracomment>follows the keys paragraph; the speaker button left of the board does the same</extracomment>
        <translatorcomment>Every help sentence starts with the verb, as Arabic prefers (&quot;يُطفئ المفتاح M ...&quot;), so that no paragraph or line starts with a Latin key name, which would turn its direction left to right. The sentences open with و because the code joins them to the keys paragraph.</translatorcomment>
        <translation>ويُطفئ المفتاح M الأصوات ويُشغّلها.</translation>
    </message>
    <message>
        <source>%1 turns the tile back. B goes to the place that stops the road; X again goes on to the next exit.</source>
        <extracomment>follows the keys paragraph; %1 is the key combination Shift+R, named by Qt in the player&apos;s language</extracomment>
        <translatorcomment>The verb comes first so that the paragraph does not start with the key name.</translatorcomment>
        <translation>ويدير %1 القطعة في الاتجاه المعاكس. وينقلك B إلى المربع الذي يتوقف عنده الطريق؛ وإذا ضغطت X مرة أخرى انتقلت إلى المخرج التالي.</translation>
    </message>
    <message>
        <source>Two digits go to a place: first its row, then its column.</source>
        <extracomment>follows the keys paragraph: two digit keys typed one after the other</extracomment>
        <translation>وينقلك رقمان متتاليان إلى مربع: الأول رقم صفّه، والثاني رقم عموده.</translation>
    </message>
    <message>
        <source>W also names what blocks the road and the first move of a shortest win. A road piece is named by its open sides, in the order up, right, down, left.</source>
        <extracomment>follows the keys paragraph</extracomment>
        <translation>ويذكر W أيضًا ما يسدّ الطريق وأول حركة في أقصر خطة للفوز. وتُسمّى قطعة الطريق بجوانبها المفتوحة، بهذا الترتيب: أعلى، يمين، أسفل، يسار.</translation>
    </message>
    <message>
        <source>Wins without countdown have a table of their own in About Game, fewest moves first.</source>
        <extracomment>follows the keys paragraph: where wins of games without countdown are ranked</extracomment>
        <translation>وللفوز بلا عد تنازلي قائمة خاصة به في «عن اللعبة»، تبدأ بالأقل حركات.</translation>
    </message>
    <message>
        <source>Keys: the arrows move over the board and read each place. %1 slides the tile, or makes the tent jump. R turns the tile. W tells where the road leads. C tells where the car is. %2 with an arrow reads the whole row or column. %3 goes to the car, E to the empty place, X to the nearest exit. G sends the car off now. P pauses. N or F2 starts a game. %4 puts the banner away. V sets the speech full, terse, brief or silent. %5 moves between the board and the buttons. F1 is this help; %6 leaves.</source>
        <extracomment>the keys: %1 Space, %2 Shift, %3 Home, %4 Escape, %5 Tab, %6 Ctrl+Q, each named by Qt in the player&apos;s language (&quot;Leertaste&quot;, &quot;Umschalt&quot;, &quot;Pos1&quot;, &quot;Esc&quot;, &quot;Tab&quot;, &quot;Strg+Q&quot;)</extracomment>
        <translation>المفاتيح: تتنقل بالأسهم على اللوحة فتُقرأ لك المربعات. يحرّك %1 القطعة أو يجعل الخيمة تقفز. ويدير R القطعة. ويخبرك W إلى أين يؤدي الطريق، ويخبرك C أين السيارة. ويقرأ %2 مع سهم الصف أو العمود كاملًا. وينقلك %3 إلى السيارة، وينقلك E إلى المربع الفارغ، وينقلك X إلى أقرب مخرج. ويُطلق G السيارة فورًا. ويوقف P اللعب مؤقتًا. ويبدأ N أو F2 جولة جديدة. ويُخفي %4 الشريط. ويضبط V التعليق الصوتي: مفصّل أو مقتضب أو مختصر أو صامت. وينقلك %5 بين اللوحة والأزرار. ويعرض F1 هذه المساعدة، ويُغلق %6 اللعبة.</translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>THE END!</source>
        <extracomment>lettered in capitals on every exit tile (a square of 60 px), on one or two lines split at the first space; keep it as short as the English</extracomment>
        <translatorcomment>The texts call the goal &quot;مخرج&quot; (exit); the tiles say the same word with the article, &quot;المخرج!&quot;, one short word that fits one line.</translatorcomment>
        <translation>المخرج!</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>lettered on the small sign beside the board where the car starts; one short word</extracomment>
        <translatorcomment>انطلاق (departure, the start of a race), the word the START sign carries; the START! button says the imperative of the same root, انطلق! (go!).</translatorcomment>
        <translation>انطلاق</translation>
    </message>
    <message>
        <source>Pts</source>
        <extracomment>lettered after the score&apos;s big digits: a short form of &quot;points&quot;, at most 3 letters</extracomment>
        <translatorcomment>&quot;نقطة&quot; (point) is the form Arabic uses after 11 to 99 and 100, the usual scores; Arabic has no common abbreviation of it, and the joined word is about as wide as &quot;Pts&quot;.</translatorcomment>
        <translation>نقطة</translation>
    </message>
    <message>
        <source>CLICK TO PLAY!</source>
        <extracomment>lettered in big capitals on the banner under the board before a game</extracomment>
        <translation>انقر لتلعب!</translation>
    </message>
    <message>
        <source>SORRY! YOU LOST!</source>
        <extracomment>lettered in big capitals on the banner when the car has left the road</extracomment>
        <translatorcomment>خسرت and فزت are written without vowel marks and read for a boy or a girl alike.</translatorcomment>
        <translation>للأسف! خسرت!</translation>
    </message>
    <message>
        <source>CONGRATS! YOU WON!</source>
        <extracomment>lettered in big dancing capitals on the banner when the car has reached an exit</extracomment>
        <translation>مبروك! فزت!</translation>
    </message>
    <message>
        <source>GOOD LUCK!</source>
        <extracomment>lettered in big rainbow capitals on the banner while a game runs</extracomment>
        <translatorcomment>&quot;حظًا سعيدًا&quot; (good luck); the small line under it, &quot;...and you will need lots of it&quot;, refers to the luck.</translatorcomment>
        <translation>بالتوفيق!</translation>
    </message>
    <message>
        <source>...YOU NEED LOTS OF &apos;EM</source>
        <extracomment>the small line under &quot;GOOD LUCK!&quot;: a friendly joke, you will need lots of luck; translate in spirit, in capitals, short</extracomment>
        <translation>...وستحتاج إلى الكثير منه</translation>
    </message>
    <message>
        <source>Left-Click on the tile to move it from point A to point B</source>
        <extracomment>caption under the rules&apos; first picture: a tile slides into the empty place next to it, from A to B; three short lines at most</extracomment>
        <translation>انقر على القطعة بالزر الأيسر لتنقلها من النقطة A إلى النقطة B</translation>
    </message>
    <message>
        <source>Right-click on the tile to rotate it clockwise</source>
        <extracomment>caption under the rules&apos; second picture; three short lines at most</extracomment>
        <translation>انقر على القطعة بالزر الأيمن لتديرها باتجاه عقارب الساعة</translation>
    </message>
    <message>
        <source>Guide the moving car from START until THE END!</source>
        <extracomment>caption under the rules&apos; third picture; START and THE END! name the sign and the exit tiles, write them as lettered there; three short lines at most</extracomment>
        <translatorcomment>الانطلاق and المخرج as lettered on the sign and the exit tiles.</translatorcomment>
        <translation>قُد السيارة وهي تسير من الانطلاق حتى المخرج!</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <extracomment>lettered in big capitals on the cover over the board while the game is paused</extracomment>
        <translation>متوقف</translation>
    </message>
    <message>
        <source>press P to play on</source>
        <extracomment>the smaller line under &quot;PAUSED&quot;; P is the key, keep it as P</extracomment>
        <translation>اضغط P لتكمل</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>board</source>
        <extracomment>the name a screen reader gives the board of tiles, which the arrow keys move over</extracomment>
        <translation>لوحة اللعب</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>the name a screen reader gives the cover over the board while the game is paused</extracomment>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Roadshift v%1</source>
        <extracomment>the window&apos;s title: keep the game&apos;s name Roadshift as it is; %1 is the version, e.g. 1.00</extracomment>
        <translation>Roadshift v%1</translation>
    </message>
    <message>
        <source>START!</source>
        <extracomment>the red word to click under the board that starts a game; very short (about 7 letters)</extracomment>
        <translatorcomment>The imperative of the START sign&apos;s word (انطلاق): &quot;انطلق!&quot; (go! set off!), short enough for the button.</translatorcomment>
        <translation>انطلق!</translation>
    </message>
    <message>
        <source>About Game</source>
        <extracomment>a button that opens the about box with the statistics</extracomment>
        <translation>عن اللعبة</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>a button that opens the rules of the game</extracomment>
        <translation>طريقة اللعب</translation>
    </message>
    <message>
        <source>Exit game</source>
        <extracomment>a button that closes the game</extracomment>
        <translatorcomment>&quot;خروج&quot; would share its root and sense with the exit tiles (مخرج); &quot;إغلاق&quot; (close) does not.</translatorcomment>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>Number of exitpoint</source>
        <extracomment>the heading over the number of exits on the board, 1 to 4</extracomment>
        <translation>عدد المخارج</translation>
    </message>
    <message>
        <source>More exit points means more chance of winning the game!</source>
        <extracomment>the tooltip of the heading over the number of exits</extracomment>
        <translation>مخارج أكثر تعني فرصًا أكثر للفوز!</translation>
    </message>
    <message>
        <source>difficult</source>
        <extracomment>a placeholder under the number of exits, replaced by a difficulty name at once
----------
a placeholder under the countdown, replaced by a joke at once</extracomment>
        <translation>صعب</translation>
    </message>
    <message>
        <source>Car move after...</source>
        <extracomment>the heading over the countdown: how many seconds pass before the car drives off</extracomment>
        <translatorcomment>&quot;Departure in...&quot;, shorter than &quot;the car moves after&quot;.</translatorcomment>
        <translation>الانطلاق بعد...</translation>
    </message>
    <message>
        <source>Enuff time for you to think ahead and built the path?</source>
        <extracomment>the countdown&apos;s tooltip, playfully misspelt (&quot;enough&quot;, &quot;build&quot;); a joke, translate in spirit</extracomment>
        <translatorcomment>The English misspells on purpose (&quot;Enuff&quot;, &quot;built&quot;); the Arabic plays the same joke by slipping into spoken dialect (&quot;كفاية&quot;, &quot;عشان&quot;, and &quot;الطريء&quot; with the city pronunciation of ق), which reads as playful, not as a mistake.</translatorcomment>
        <translation>وقتك كفاية عشان تفكر وتبني الطريء؟</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>short for seconds, beside the countdown&apos;s number; at most 3 letters</extracomment>
        <translatorcomment>&quot;ث&quot; is the standard Arabic abbreviation of ثانية (second), as in &quot;١٠ ث&quot;.</translatorcomment>
        <translation>ث</translation>
    </message>
    <message>
        <source>Your name here</source>
        <extracomment>the heading over the box where the player types a name for the top-ten table</extracomment>
        <translation>اكتب اسمك هنا</translation>
    </message>
    <message>
        <source>This name may get into the TOP TEN!</source>
        <extracomment>the name box&apos;s tooltip; TOP TEN is the table of the best scores</extracomment>
        <translation>قد يدخل هذا الاسم قائمة أفضل عشرة!</translation>
    </message>
    <message>
        <source>Your Name</source>
        <extracomment>the name box&apos;s first text, which enters the top-ten table if the player does not change it; at most 14 characters</extracomment>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>TOP</source>
        <extracomment>the first word of the top-ten table&apos;s heading &quot;TOP TEN&quot;, on its own line; very short</extracomment>
        <translatorcomment>The heading reads أفضل / ١٠, &quot;the best 10&quot;, the usual Arabic name for such a table (أفضل عشرة in the texts), in the same two lines as TOP / TEN; the word عشرة ran past the panel&apos;s edge.</translatorcomment>
        <translation>أفضل</translation>
    </message>
    <message>
        <source>TEN</source>
        <extracomment>the second word of the top-ten table&apos;s heading &quot;TOP TEN&quot;, on its own line; very short</extracomment>
        <translatorcomment>The heading reads أفضل / ١٠, &quot;the best 10&quot;, the usual Arabic name for such a table (أفضل عشرة in the texts), in the same two lines as TOP / TEN; the word عشرة ran past the panel&apos;s edge.</translatorcomment>
        <translation>١٠</translation>
    </message>
    <message>
        <source>fewer exits</source>
        <extracomment>the name a screen reader gives the &quot;&lt;&quot; button beside the number of exits</extracomment>
        <translation>مخارج أقل</translation>
    </message>
    <message>
        <source>more exits</source>
        <extracomment>the name a screen reader gives the &quot;&gt;&quot; button beside the number of exits</extracomment>
        <translation>مخارج أكثر</translation>
    </message>
    <message>
        <source>car</source>
        <extracomment>the name a screen reader gives the little car on the board</extracomment>
        <translation>السيارة</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>the sound switch&apos;s name for a screen reader and its tooltip</extracomment>
        <translation>الصوت</translation>
    </message>
    <message>
        <source>Sound is on: click or press M to silence it</source>
        <translation>الصوت يعمل: انقر أو اضغط M لكتمه</translation>
    </message>
    <message>
        <source>Sound is off: click or press M to hear it</source>
        <translation>الصوت مكتوم: انقر أو اضغط M لتسمعه</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message>
        <source>tent</source>
        <extracomment>the obstacle tile, drawn as a tent on grass; it jumps into the empty place</extracomment>
        <translation>خيمة</translation>
    </message>
    <message>
        <source>START sign</source>
        <translation>لافتة الانطلاق</translation>
    </message>
    <message>
        <source>plain tile</source>
        <translation>قطعة بلا طريق</translation>
    </message>
    <message>
        <source>START, the car waits here</source>
        <extracomment>the sign left of the top-left place, where the car enters the board</extracomment>
        <translation>الانطلاق، السيارة تنتظر هنا</translation>
    </message>
    <message>
        <source>START</source>
        <translation>الانطلاق</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>between two places of a row or column read at once</extracomment>
        <translation>؛ </translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>الصف %1، العمود %2</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, car here</source>
        <extracomment>a board place: %1 what lies there, then its row and column</extracomment>
        <translation>%1، الصف %2، العمود %3، السيارة هنا</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1، الصف %2، العمود %3</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>a direction on the board, as in &quot;facing left&quot;</extracomment>
        <translatorcomment>The direction words are adverbs (يسارًا، يمينًا، إلى الأعلى، إلى الأسفل) that fit every sentence they go into (&quot;متجهة %2&quot;, &quot;انزلقت القطعة %1&quot;, &quot;ويخرج %1 من اللوحة&quot;).</translatorcomment>
        <translation>يسارًا</translation>
    </message>
    <message>
        <source>right</source>
        <translation>يمينًا</translation>
    </message>
    <message>
        <source>up</source>
        <translation>إلى الأعلى</translation>
    </message>
    <message>
        <source>down</source>
        <translation>إلى الأسفل</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>a whole row read at once, left to right; %2 lists its eight places, each with its column</extracomment>
        <translation>الصف %1: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <extracomment>a whole column read at once, top to bottom; %2 lists its six places, each with its row</extracomment>
        <translation>العمود %1: %2</translation>
    </message>
    <message>
        <source>%1 %2, car</source>
        <extracomment>one place in a row or column read at once: %1 its number in the row or column (a column number in a row, a row number in a column), %2 what lies there</extracomment>
        <translation>%1 %2، السيارة</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>the one place without a tile, into which a tile next to it can slide</extracomment>
        <translation>مربع فارغ</translation>
    </message>
    <message>
        <source>straight across</source>
        <extracomment>a straight road from the left side to the right side</extracomment>
        <translatorcomment>Straights are named by their direction on the board, horizontal and vertical, so a blind player knows which way they run.</translatorcomment>
        <translation>مستقيم أفقي</translation>
    </message>
    <message>
        <source>straight up down</source>
        <extracomment>a straight road from the top side to the bottom side</extracomment>
        <translation>مستقيم عمودي</translation>
    </message>
    <message>
        <source>crossing</source>
        <extracomment>two straight roads across each other; the car goes straight on</extracomment>
        <translation>تقاطع</translation>
    </message>
    <message>
        <source>curve right down</source>
        <extracomment>a curve is named by the two sides it opens, always in the order up, right, down, left</extracomment>
        <translatorcomment>Curves are named by their open sides in the order up, right, down, left, joined by &quot;و&quot; (and), as the help says.</translatorcomment>
        <translation>منعطف يمين وأسفل</translation>
    </message>
    <message>
        <source>curve down left</source>
        <translation>منعطف أسفل ويسار</translation>
    </message>
    <message>
        <source>curve up right</source>
        <translation>منعطف أعلى ويمين</translation>
    </message>
    <message>
        <source>curve up left</source>
        <translation>منعطف أعلى ويسار</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>the goal tile; the car wins as it drives in from any side</extracomment>
        <translation>مخرج</translation>
    </message>
    <message>
        <source>no game yet, row %1, column %2</source>
        <extracomment>a board place before the first game, when the tiles are only a decoration</extracomment>
        <translation>لم تبدأ جولة بعد، الصف %1، العمود %2</translation>
    </message>
    <message>
        <source>right left</source>
        <extracomment>terse speech: a straight road, named only by the sides it opens, in the order up, right, down, left</extracomment>
        <translatorcomment>Terse tile names are the two side words of the full names (منعطف يمين وأسفل...), without &quot;و&quot;, so a cursor step stays within five words.</translatorcomment>
        <translation>يمين يسار</translation>
    </message>
    <message>
        <source>up down</source>
        <extracomment>terse speech: a straight road from the top side to the bottom side</extracomment>
        <translation>أعلى أسفل</translation>
    </message>
    <message>
        <source>right down</source>
        <extracomment>terse speech: a curve, named only by the two sides it opens</extracomment>
        <translation>يمين أسفل</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>أسفل يسار</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>أعلى يمين</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>أعلى يسار</translation>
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
        <translation>%1: %2، السيارة</translation>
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
        <translation>انقر هنا لتبدأ اللعب</translation>
    </message>
    <message>
        <source>Click here to replay</source>
        <extracomment>the banner&apos;s tooltip after a lost game</extracomment>
        <translation>انقر هنا لتحاول من جديد</translation>
    </message>
    <message>
        <source>Click here to play again</source>
        <extracomment>the banner&apos;s tooltip after a won game</extracomment>
        <translation>انقر هنا لتلعب مرة أخرى</translation>
    </message>
    <message>
        <source>Click here to cancel this game</source>
        <extracomment>the banner&apos;s tooltip while a game runs</extracomment>
        <translation>انقر هنا لتلغي هذه الجولة</translation>
    </message>
    <message>
        <source>Ultra Hard!</source>
        <extracomment>difficulty shown under the number of exits when there is 1 exit; a playful word, translate in spirit</extracomment>
        <translatorcomment>Playful doubling, &quot;hard, very very!&quot;, the way a child says it.</translatorcomment>
        <translation>صعب جدًا جدًا!</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>difficulty shown under the number of exits when there are 2 exits</extracomment>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Novice</source>
        <extracomment>difficulty shown under the number of exits when there are 3 exits</extracomment>
        <translation>مبتدئ</translation>
    </message>
    <message>
        <source>Kids Only</source>
        <extracomment>difficulty shown under the number of exits when there are 4 exits; a playful joke: this is the easiest setting</extracomment>
        <translatorcomment>Joke in spirit: &quot;لعب أطفال&quot; (child&apos;s play) says both &quot;for kids&quot; and &quot;dead easy&quot;.</translatorcomment>
        <translation>لعب أطفال</translation>
    </message>
    <message>
        <source>Walk the dog 1st!</source>
        <extracomment>shown under a countdown of 50 seconds or more: so much time that you could walk the dog first; a joke, translate in spirit, short</extracomment>
        <translation>نزّه الكلب أولًا!</translation>
    </message>
    <message>
        <source>Sit Down and Relax</source>
        <extracomment>shown under a countdown of 40 to 49 seconds: plenty of time; translate in spirit, short</extracomment>
        <translation>اجلس واسترخِ</translation>
    </message>
    <message>
        <source>Take it Easy</source>
        <extracomment>shown under a countdown of 30 to 39 seconds; translate in spirit, short</extracomment>
        <translatorcomment>&quot;على مهلك&quot; (take your time), understood everywhere in the Arab world.</translatorcomment>
        <translation>على مهلك</translation>
    </message>
    <message>
        <source>Think Faster!</source>
        <extracomment>shown under a countdown of 20 to 29 seconds; translate in spirit, short</extracomment>
        <translation>فكّر أسرع!</translation>
    </message>
    <message>
        <source>Mission Impossible!</source>
        <extracomment>shown under a countdown of 10 to 19 seconds, the hardest; a joke after the film title, translate in spirit, short</extracomment>
        <translatorcomment>The film&apos;s Arabic title.</translatorcomment>
        <translation>المهمة المستحيلة!</translation>
    </message>
    <message>
        <source>Time Stands Still!</source>
        <extracomment>shown under the countdown setting past 50 seconds: no countdown at all, the car waits until it is sent; a joke in the spirit of the others, short</extracomment>
        <translation>توقّف الزمن!</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>roadshift: the records could not be saved in %1: %2</source>
        <extracomment>one line on standard error; %1 is a file, %2 the reason the system gave</extracomment>
        <translation>roadshift: تعذّر حفظ السجلات في %1: %2</translation>
    </message>
    <message>
        <source>the lock cannot be made</source>
        <translation>تعذّر إنشاء القفل</translation>
    </message>
    <message>
        <source>the file system refused the write</source>
        <translation>رفض نظام الملفات الكتابة</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>ليس ملفًا عاديًا</translation>
    </message>
    <message>
        <source>it is not a plain settings file; the game starts from its own settings and leaves it alone</source>
        <extracomment>on standard error, after &quot;passed over &lt;settings file&gt;:&quot;; a FIFO or a folder is there</extracomment>
        <translation>ليس ملف إعدادات عاديًا؛ تبدأ اللعبة بإعداداتها الخاصة ولا تمسّه</translation>
    </message>
    <message>
        <source>it holds no settings the game can read; the game starts from its own settings</source>
        <extracomment>on standard error, after &quot;passed over &lt;the settings file&gt;:&quot;; the file is damaged</extracomment>
        <translation>لا يحوي إعدادات تستطيع اللعبة قراءتها؛ تبدأ اللعبة بإعداداتها الخاصة</translation>
    </message>
    <message>
        <source>roadshift: passed over %1: %2</source>
        <extracomment>one line on standard error; %1 is a file the game passed over, %2 why</extracomment>
        <translation>roadshift: تم تجاوز %1: %2</translation>
    </message>
    <message>
        <source>roadshift: the settings could not be saved in %1: %2</source>
        <extracomment>one line on standard error; %1 is the settings file, %2 why it was not written</extracomment>
        <translation>roadshift: تعذّر حفظ الإعدادات في %1: %2</translation>
    </message>
    <message>
        <source>it is a link to a file that is not the game&apos;s</source>
        <extracomment>why nothing was written: the settings or records file is a link to a file of another program&apos;s</extracomment>
        <translation>رابط إلى ملف لا يخصّ اللعبة</translation>
    </message>
    <message>
        <source>it is larger than any file the game writes</source>
        <extracomment>why a file was put aside: it is larger than any the game writes</extracomment>
        <translation>أكبر من أي ملف تكتبه اللعبة</translation>
    </message>
    <message>
        <source>it holds nothing the game wrote</source>
        <extracomment>why a file was put aside: it holds nothing the game wrote</extracomment>
        <translation>لا يحوي شيئًا كتبته اللعبة</translation>
    </message>
    <message>
        <source>roadshift: put %1 aside as %2: %3; the game starts a new one</source>
        <extracomment>one line on standard error; %1 is a file the game found in its place, %2 the new name it now has, %3 why it was put aside</extracomment>
        <translation>roadshift: وُضع %1 جانبًا باسم %2: %3؛ تنشئ اللعبة ملفًا جديدًا</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>roadshift: playing without sound: %1</source>
        <extracomment>one line on standard error when the game cannot play sound; %1 is why</extracomment>
        <translation>roadshift: اللعب دون صوت: %1</translation>
    </message>
    <message>
        <source>no sound device</source>
        <extracomment>why the game plays without sound, after &quot;playing without sound:&quot;</extracomment>
        <translation>لا يوجد جهاز صوت</translation>
    </message>
    <message>
        <source>the sound device cannot be used</source>
        <extracomment>why the game plays without sound, after &quot;playing without sound:&quot;</extracomment>
        <translation>تعذّر استخدام جهاز الصوت</translation>
    </message>
    <message>
        <source>the OpenAL library is missing</source>
        <extracomment>why the game plays without sound, after &quot;playing without sound:&quot;</extracomment>
        <translation>مكتبة OpenAL غير موجودة</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message numerus="yes">
        <source>%n point(s)</source>
        <extracomment>a score read by a screen reader</extracomment>
        <translatorcomment>Arabic needs six forms (0, 1, 2, 3-10, 11-99, 100+); 1 and 0 take the singular after the digit, 2 the dual, 3-10 the plural, the rest the singular.</translatorcomment>
        <translation>
            <numerusform>%n نقطة</numerusform>
            <numerusform>%n نقطة</numerusform>
            <numerusform>%n نقطتان</numerusform>
            <numerusform>%n نقاط</numerusform>
            <numerusform>%n نقطة</numerusform>
            <numerusform>%n نقطة</numerusform>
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
        <translation>النتيجة: %1</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>a sentence of its own: %1 is the score, e.g. &quot;Score: 230 points&quot;</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The car leaves in under a second</source>
        <extracomment>the countdown before the car drives off, read by a screen reader</extracomment>
        <translation>تنطلق السيارة بعد أقل من ثانية</translation>
    </message>
    <message numerus="yes">
        <source>The car leaves in %n second(s)</source>
        <extracomment>the countdown before the car drives off, read by a screen reader</extracomment>
        <translation>
            <numerusform>تنطلق السيارة بعد %n ثانية</numerusform>
            <numerusform>تنطلق السيارة بعد %n ثانية</numerusform>
            <numerusform>تنطلق السيارة بعد %n ثانيتين</numerusform>
            <numerusform>تنطلق السيارة بعد %n ثوانٍ</numerusform>
            <numerusform>تنطلق السيارة بعد %n ثانية</numerusform>
            <numerusform>تنطلق السيارة بعد %n ثانية</numerusform>
        </translation>
    </message>
    <message>
        <source>Rank %1: %2, %3</source>
        <extracomment>a row of the top-ten table read by a screen reader, e.g. &quot;Rank 1: Racer, 230 points&quot;: %1 the rank, %2 the player&apos;s name, %3 the points</extracomment>
        <translation>المركز %1: %2، %3</translation>
    </message>
    <message>
        <source>no name</source>
        <extracomment>said for a top-ten row whose player left the name box empty</extracomment>
        <translation>بلا اسم</translation>
    </message>
    <message>
        <source>The road reaches the exit at %1 at once</source>
        <translation>يصل الطريق مباشرةً إلى المخرج عند %1</translation>
    </message>
    <message>
        <source>The road ends at once, facing %1 off the board</source>
        <translation>ينتهي الطريق مباشرةً، ويخرج %1 من اللوحة</translation>
    </message>
    <message numerus="yes">
        <source>The road reaches the exit at %1 after %n tile(s)</source>
        <extracomment>%1 is a place (row 6, column 8); %n the road tiles on the way</extracomment>
        <translation>
            <numerusform>يصل الطريق إلى المخرج عند %1 بعد %n قطعة</numerusform>
            <numerusform>يصل الطريق إلى المخرج عند %1 بعد %n قطعة</numerusform>
            <numerusform>يصل الطريق إلى المخرج عند %1 بعد %n قطعتين</numerusform>
            <numerusform>يصل الطريق إلى المخرج عند %1 بعد %n قطع</numerusform>
            <numerusform>يصل الطريق إلى المخرج عند %1 بعد %n قطعة</numerusform>
            <numerusform>يصل الطريق إلى المخرج عند %1 بعد %n قطعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The road runs %n tile(s), then loops back to %1</source>
        <extracomment>the road comes back into itself; the car would drive round and round</extracomment>
        <translation>
            <numerusform>يمتد الطريق %n قطعة، ثم يلتف عائدًا إلى %1</numerusform>
            <numerusform>يمتد الطريق %n قطعة، ثم يلتف عائدًا إلى %1</numerusform>
            <numerusform>يمتد الطريق %n قطعتين، ثم يلتف عائدًا إلى %1</numerusform>
            <numerusform>يمتد الطريق %n قطع، ثم يلتف عائدًا إلى %1</numerusform>
            <numerusform>يمتد الطريق %n قطعة، ثم يلتف عائدًا إلى %1</numerusform>
            <numerusform>يمتد الطريق %n قطعة، ثم يلتف عائدًا إلى %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Slid %1; the empty place is here now</source>
        <extracomment>after the tile under the cursor slid; %1 is the way it moved (left, right, up, down)</extracomment>
        <translation>انزلقت القطعة %1؛ المربع الفارغ هنا الآن</translation>
    </message>
    <message>
        <source>Tent jumped to %1; the empty place is here now, at %2</source>
        <extracomment>the tent jumps into the empty place wherever it is</extracomment>
        <translation>قفزت الخيمة إلى %1؛ المربع الفارغ هنا الآن، عند %2</translation>
    </message>
    <message>
        <source>Cannot slide: not next to the empty place</source>
        <translation>لا يمكن تحريكها: ليست بجوار المربع الفارغ</translation>
    </message>
    <message>
        <source>Cannot slide: the car is here</source>
        <translation>لا يمكن تحريكها: السيارة هنا</translation>
    </message>
    <message>
        <source>Cannot slide: this is the empty place</source>
        <translation>لا يمكن التحريك: هذا هو المربع الفارغ</translation>
    </message>
    <message>
        <source>No game running; press N to start one</source>
        <extracomment>a key on the board while no game is being played</extracomment>
        <translation>لا توجد جولة الآن؛ اضغط N لتبدأ جولة</translation>
    </message>
    <message>
        <source>Cannot turn a tent</source>
        <translation>لا يمكن تدوير الخيمة</translation>
    </message>
    <message>
        <source>Cannot turn the empty place</source>
        <translation>لا يمكن تدوير المربع الفارغ</translation>
    </message>
    <message>
        <source>Cannot turn the exit</source>
        <translation>لا يمكن تدوير المخرج</translation>
    </message>
    <message>
        <source>Exits: %1; countdown: %2 seconds</source>
        <extracomment>the difficulty panel: %1 the number of exits, %2 the countdown in seconds</extracomment>
        <translatorcomment>The countdown (10 to 50 seconds) follows its noun, &quot;ثواني العد التنازلي: %2&quot;, because the number would need a different noun form for 10 than for 20 to 50.</translatorcomment>
        <translation>المخارج: %1؛ ثواني العد التنازلي: %2</translation>
    </message>
    <message>
        <source>The car is off</source>
        <extracomment>the countdown is over and the car drives onto the board</extracomment>
        <translation>انطلقت السيارة</translation>
    </message>
    <message>
        <source>You won! %1 points, rank %2 in the top ten</source>
        <extracomment>%1 points, %2 the row the score took in the top ten</extracomment>
        <translatorcomment>The points follow &quot;نقاطك:&quot; (your points:), because the noun after a number changes with the number.</translatorcomment>
        <translation>فزت! نقاطك: %1، والمركز %2 في قائمة أفضل عشرة</translation>
    </message>
    <message>
        <source>You won! %1 points, not in the top ten</source>
        <translation>فزت! نقاطك: %1، ولم تدخل قائمة أفضل عشرة</translation>
    </message>
    <message>
        <source>You lost: the car ran into a tent at %1</source>
        <extracomment>%1 is the place of the tent the car ran into</extracomment>
        <translation>خسرت: اصطدمت السيارة بخيمة عند %1</translation>
    </message>
    <message>
        <source>You lost: the car ran into the empty place at %1</source>
        <translation>خسرت: دخلت السيارة المربع الفارغ عند %1</translation>
    </message>
    <message>
        <source>You lost: %1 is closed to a car heading %2</source>
        <extracomment>%1 a place, %2 the way the car was heading (left, right, up, down)</extracomment>
        <translation>خسرت: المربع عند %1 مغلق أمام سيارة متجهة %2</translation>
    </message>
    <message>
        <source>You lost: the car left the board</source>
        <translation>خسرت: خرجت السيارة من اللوحة</translation>
    </message>
    <message>
        <source>You lost: the car left the board at %1, heading %2</source>
        <extracomment>%1 the car&apos;s last place, %2 the way it left (left, right, up, down)</extracomment>
        <translation>خسرت: خرجت السيارة من اللوحة عند %1، متجهة %2</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>خسرت</translation>
    </message>
    <message>
        <source>Paused; press P to go on</source>
        <translation>إيقاف مؤقت؛ اضغط P لتكمل</translation>
    </message>
    <message>
        <source>Going on</source>
        <translation>نكمل اللعب</translation>
    </message>
    <message>
        <source>Car waits at START</source>
        <translation>السيارة تنتظر عند لافتة الانطلاق</translation>
    </message>
    <message>
        <source>Car waits at START; countdown %1</source>
        <extracomment>%1 seconds before the car leaves</extracomment>
        <translation>السيارة تنتظر عند لافتة الانطلاق؛ العد التنازلي: %1</translation>
    </message>
    <message>
        <source>Car at %1, heading %2</source>
        <extracomment>%1 a place, %2 the way the car drives (left, right, up, down)</extracomment>
        <translation>السيارة عند %1، متجهة %2</translation>
    </message>
    <message>
        <source>Car stopped off the board</source>
        <translation>السيارة متوقفة خارج اللوحة</translation>
    </message>
    <message>
        <source>Car stopped at %1</source>
        <translation>السيارة متوقفة عند %1</translation>
    </message>
    <message>
        <source>No countdown: the car waits until you press G</source>
        <extracomment>the countdown label when there is no countdown, read by a screen reader</extracomment>
        <translation>بلا عد تنازلي: تنتظر السيارة حتى تضغط G</translation>
    </message>
    <message>
        <source>Exits: %1; no countdown</source>
        <extracomment>the difficulty panel: %1 the number of exits; the car waits until it is sent</extracomment>
        <translation>المخارج: %1؛ بلا عد تنازلي</translation>
    </message>
    <message>
        <source>You won! %1 points; untimed, so not for the top ten</source>
        <extracomment>%1 points; a game without countdown does not enter the top ten</extracomment>
        <translation>فزت! نقاطك: %1؛ جولة بلا عد تنازلي، فلا تدخل قائمة أفضل عشرة</translation>
    </message>
    <message>
        <source>Game given up; press N for a new one</source>
        <extracomment>said when Escape gives up a game while the car drives</extracomment>
        <translation>انسحبت من الجولة؛ اضغط N لجولة جديدة</translation>
    </message>
    <message>
        <source>Game put away; press N for a new one</source>
        <extracomment>said when Escape puts a won or lost game away</extracomment>
        <translation>أُغلقت الجولة؛ اضغط N لجولة جديدة</translation>
    </message>
    <message>
        <source>The car has not left yet: press G to send it</source>
        <extracomment>said when Escape is pressed during the countdown, when a game cannot be given up yet</extracomment>
        <translation>لم تنطلق السيارة بعد: اضغط G لتطلقها</translation>
    </message>
    <message>
        <source>A game is on: Escape gives it up, or puts it away</source>
        <extracomment>said when F2 or N is pressed while a game, running or finished, covers START!</extracomment>
        <translatorcomment>Escape is named as printed on the keycaps.</translatorcomment>
        <translation>هناك جولة قائمة: يُنهيها Escape بالانسحاب أو يُغلقها</translation>
    </message>
    <message>
        <source>Sound on</source>
        <extracomment>said when M or the sound switch silences the game&apos;s sounds, or brings them back</extracomment>
        <translation>الصوت يعمل</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>الصوت مكتوم</translation>
    </message>
    <message>
        <source>Blocked at once by the tent at %1</source>
        <extracomment>the road from the car or from START is blocked before its first tile</extracomment>
        <translation>الطريق مسدود مباشرةً بالخيمة عند %1</translation>
    </message>
    <message>
        <source>Blocked at once by the empty place at %1</source>
        <translation>الطريق مسدود مباشرةً بالمربع الفارغ عند %1</translation>
    </message>
    <message>
        <source>Blocked at once at %1: %2, closed to a car heading %3</source>
        <extracomment>%1 the blocking place, %2 the tile there (curve up left), %3 the way the road heads into it (left, right, up, down)</extracomment>
        <translation>الطريق مسدود مباشرةً عند %1: %2، مغلق أمام سيارة متجهة %3</translation>
    </message>
    <message numerus="yes">
        <source>Blocked by the tent at %1, after %n tile(s)</source>
        <extracomment>%1 the place of the tent that blocks the road; %n the road tiles before it</extracomment>
        <translation>
            <numerusform>الطريق مسدود بالخيمة عند %1، بعد %n قطعة</numerusform>
            <numerusform>الطريق مسدود بالخيمة عند %1، بعد %n قطعة</numerusform>
            <numerusform>الطريق مسدود بالخيمة عند %1، بعد %n قطعتين</numerusform>
            <numerusform>الطريق مسدود بالخيمة عند %1، بعد %n قطع</numerusform>
            <numerusform>الطريق مسدود بالخيمة عند %1، بعد %n قطعة</numerusform>
            <numerusform>الطريق مسدود بالخيمة عند %1، بعد %n قطعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blocked by the empty place at %1, after %n tile(s)</source>
        <translation>
            <numerusform>الطريق مسدود بالمربع الفارغ عند %1، بعد %n قطعة</numerusform>
            <numerusform>الطريق مسدود بالمربع الفارغ عند %1، بعد %n قطعة</numerusform>
            <numerusform>الطريق مسدود بالمربع الفارغ عند %1، بعد %n قطعتين</numerusform>
            <numerusform>الطريق مسدود بالمربع الفارغ عند %1، بعد %n قطع</numerusform>
            <numerusform>الطريق مسدود بالمربع الفارغ عند %1، بعد %n قطعة</numerusform>
            <numerusform>الطريق مسدود بالمربع الفارغ عند %1، بعد %n قطعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blocked at %1 after %n tile(s): %2, closed to a car heading %3</source>
        <extracomment>%1 the blocking place, %2 the tile there (curve up left), %3 the way the road heads into it (left, right, up, down); %n the road tiles before it</extracomment>
        <translation>
            <numerusform>الطريق مسدود عند %1 بعد %n قطعة: %2، مغلق أمام سيارة متجهة %3</numerusform>
            <numerusform>الطريق مسدود عند %1 بعد %n قطعة: %2، مغلق أمام سيارة متجهة %3</numerusform>
            <numerusform>الطريق مسدود عند %1 بعد %n قطعتين: %2، مغلق أمام سيارة متجهة %3</numerusform>
            <numerusform>الطريق مسدود عند %1 بعد %n قطع: %2، مغلق أمام سيارة متجهة %3</numerusform>
            <numerusform>الطريق مسدود عند %1 بعد %n قطعة: %2، مغلق أمام سيارة متجهة %3</numerusform>
            <numerusform>الطريق مسدود عند %1 بعد %n قطعة: %2، مغلق أمام سيارة متجهة %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The road leaves the board at %1, heading %2, after %n tile(s)</source>
        <extracomment>%1 the last road place, %2 the way the road leaves the board (left, right, up, down)</extracomment>
        <translation>
            <numerusform>يخرج الطريق من اللوحة عند %1، متجهًا %2، بعد %n قطعة</numerusform>
            <numerusform>يخرج الطريق من اللوحة عند %1، متجهًا %2، بعد %n قطعة</numerusform>
            <numerusform>يخرج الطريق من اللوحة عند %1، متجهًا %2، بعد %n قطعتين</numerusform>
            <numerusform>يخرج الطريق من اللوحة عند %1، متجهًا %2، بعد %n قطع</numerusform>
            <numerusform>يخرج الطريق من اللوحة عند %1، متجهًا %2، بعد %n قطعة</numerusform>
            <numerusform>يخرج الطريق من اللوحة عند %1، متجهًا %2، بعد %n قطعة</numerusform>
        </translation>
    </message>
    <message>
        <source>then the road reaches the exit at %1</source>
        <translation>ثم يصل الطريق إلى المخرج عند %1</translation>
    </message>
    <message numerus="yes">
        <source>then the road runs %n tile(s) and stops at %1</source>
        <extracomment>after a move that would open the road: %n its tiles then, %1 where it then stops</extracomment>
        <translation>
            <numerusform>ثم يمتد الطريق %n قطعة ويتوقف عند %1</numerusform>
            <numerusform>ثم يمتد الطريق %n قطعة ويتوقف عند %1</numerusform>
            <numerusform>ثم يمتد الطريق %n قطعتين ويتوقف عند %1</numerusform>
            <numerusform>ثم يمتد الطريق %n قطع ويتوقف عند %1</numerusform>
            <numerusform>ثم يمتد الطريق %n قطعة ويتوقف عند %1</numerusform>
            <numerusform>ثم يمتد الطريق %n قطعة ويتوقف عند %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>two parts of one piece of advice: %1 the move, %2 what follows it</extracomment>
        <translation>%1؛ %2</translation>
    </message>
    <message>
        <source>Turn it once with R</source>
        <extracomment>advice on the tile just named, which blocks the road or leads it off the board; %1 is the key combination Shift+R, named by Qt in the player&apos;s language</extracomment>
        <translation>أدِرها مرة واحدة بالمفتاح R</translation>
    </message>
    <message>
        <source>Turn it twice with R</source>
        <translation>أدِرها مرتين بالمفتاح R</translation>
    </message>
    <message>
        <source>Slide in the tile from %1: %2</source>
        <extracomment>advice: %1 the place of a tile next to the empty place, %2 that tile (curve up left)</extracomment>
        <translation>حرّك إليه القطعة التي عند %1: %2</translation>
    </message>
    <message>
        <source>Press the tent: it jumps to the empty place at %1</source>
        <extracomment>advice: %1 the empty place, wherever it is, into which the tent would jump</extracomment>
        <translation>اضغط على الخيمة: ستقفز إلى المربع الفارغ عند %1</translation>
    </message>
    <message>
        <source>then slide in the tile from %1: %2</source>
        <extracomment>advice after the tent&apos;s jump: %1 the place of a tile that could then slide into the tent&apos;s place, %2 that tile (curve up left)</extracomment>
        <translation>ثم حرّك إلى مكانها القطعة التي عند %1: %2</translation>
    </message>
    <message>
        <source>No tile next to it joins the road as it lies</source>
        <extracomment>advice on the empty place that blocks the road: no tile beside it would join the road</extracomment>
        <translation>لا توجد بجواره قطعة تتصل بالطريق على وضعها الحالي</translation>
    </message>
    <message>
        <source>Road reaches the exit at %1!</source>
        <extracomment>said after a move that changed the road: it now reaches the exit at %1</extracomment>
        <translation>وصل الطريق إلى المخرج عند %1!</translation>
    </message>
    <message>
        <source>New game; the car waits until you press G</source>
        <translation>جولة جديدة؛ تنتظر السيارة حتى تضغط G</translation>
    </message>
    <message>
        <source>New game; the car leaves in %1 seconds</source>
        <translatorcomment>The seconds (10 to 50) follow their noun, for the same reason as the difficulty panel.</translatorcomment>
        <translation>جولة جديدة؛ ثواني العد التنازلي قبل الانطلاق: %1</translation>
    </message>
    <message>
        <source>Exit: %1</source>
        <extracomment>the one exit of a new game: %1 its place</extracomment>
        <translation>المخرج: %1</translation>
    </message>
    <message>
        <source>Exit %1: %2</source>
        <translation>المخرج %1: %2</translation>
    </message>
    <message>
        <source>. </source>
        <extracomment>between the sentences of one announcement</extracomment>
        <translation>. </translation>
    </message>
    <message>
        <source>Turn it back with %1</source>
        <translatorcomment>%1 is two keys (Shift+R), hence &quot;بالمفتاحين&quot;.</translatorcomment>
        <translation>أدِرها بالعكس بالمفتاحين %1</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <extracomment>the countdown before the car leaves, said at 10 and 5 seconds and in its last three</extracomment>
        <translation>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانيتان</numerusform>
            <numerusform>%n ثوانٍ</numerusform>
            <numerusform>%n ثانية</numerusform>
            <numerusform>%n ثانية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) to the exit at %1</source>
        <extracomment>terse speech, W: %n road tiles up to the exit at %1 (&quot;2 8&quot;)</extracomment>
        <translation>
            <numerusform>%n قطعة إلى المخرج %1</numerusform>
            <numerusform>%n قطعة إلى المخرج %1</numerusform>
            <numerusform>%n قطعتان إلى المخرج %1</numerusform>
            <numerusform>%n قطع إلى المخرج %1</numerusform>
            <numerusform>%n قطعة إلى المخرج %1</numerusform>
            <numerusform>%n قطعة إلى المخرج %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), tent at %1</source>
        <extracomment>terse speech, W: %n road tiles, then the tent at %1 (&quot;2 6&quot;) blocks the road</extracomment>
        <translation>
            <numerusform>%n قطعة، خيمة عند %1</numerusform>
            <numerusform>%n قطعة، خيمة عند %1</numerusform>
            <numerusform>%n قطعتان، خيمة عند %1</numerusform>
            <numerusform>%n قطع، خيمة عند %1</numerusform>
            <numerusform>%n قطعة، خيمة عند %1</numerusform>
            <numerusform>%n قطعة، خيمة عند %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), empty place at %1</source>
        <translation>
            <numerusform>%n قطعة، مربع فارغ عند %1</numerusform>
            <numerusform>%n قطعة، مربع فارغ عند %1</numerusform>
            <numerusform>%n قطعتان، مربع فارغ عند %1</numerusform>
            <numerusform>%n قطع، مربع فارغ عند %1</numerusform>
            <numerusform>%n قطعة، مربع فارغ عند %1</numerusform>
            <numerusform>%n قطعة، مربع فارغ عند %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), blocked at %1: %2, heading %3</source>
        <extracomment>terse speech, W: %n road tiles, then %1 (&quot;2 6&quot;) blocks it: %2 its tile&apos;s open sides (&quot;up left&quot;), %3 the way the road heads into it (left, right, up, down)</extracomment>
        <translation>
            <numerusform>%n قطعة، مسدود عند %1: %2، متجهًا %3</numerusform>
            <numerusform>%n قطعة، مسدود عند %1: %2، متجهًا %3</numerusform>
            <numerusform>%n قطعتان، مسدود عند %1: %2، متجهًا %3</numerusform>
            <numerusform>%n قطع، مسدود عند %1: %2، متجهًا %3</numerusform>
            <numerusform>%n قطعة، مسدود عند %1: %2، متجهًا %3</numerusform>
            <numerusform>%n قطعة، مسدود عند %1: %2، متجهًا %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Leaves the board at once, heading %1</source>
        <extracomment>terse speech, W: the road leaves the board before its first tile, heading %1</extracomment>
        <translation>يخرج من اللوحة مباشرةً، متجهًا %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), leaves the board at %1, heading %2</source>
        <extracomment>terse speech, W: %n road tiles, the last at %1 (&quot;5 1&quot;), from where the road leaves the board heading %2 (left, right, up, down)</extracomment>
        <translation>
            <numerusform>%n قطعة، يخرج من اللوحة عند %1، متجهًا %2</numerusform>
            <numerusform>%n قطعة، يخرج من اللوحة عند %1، متجهًا %2</numerusform>
            <numerusform>%n قطعتان، يخرج من اللوحة عند %1، متجهًا %2</numerusform>
            <numerusform>%n قطع، يخرج من اللوحة عند %1، متجهًا %2</numerusform>
            <numerusform>%n قطعة، يخرج من اللوحة عند %1، متجهًا %2</numerusform>
            <numerusform>%n قطعة، يخرج من اللوحة عند %1، متجهًا %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), loops back to %1</source>
        <translation>
            <numerusform>%n قطعة، يلتف عائدًا إلى %1</numerusform>
            <numerusform>%n قطعة، يلتف عائدًا إلى %1</numerusform>
            <numerusform>%n قطعتان، يلتف عائدًا إلى %1</numerusform>
            <numerusform>%n قطع، يلتف عائدًا إلى %1</numerusform>
            <numerusform>%n قطعة، يلتف عائدًا إلى %1</numerusform>
            <numerusform>%n قطعة، يلتف عائدًا إلى %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn once</source>
        <extracomment>terse advice on the tile just named: turn it once with R, twice, or back with %1 (Shift+R)</extracomment>
        <translation>أدِرها مرة</translation>
    </message>
    <message>
        <source>Turn twice</source>
        <translation>أدِرها مرتين</translation>
    </message>
    <message>
        <source>Turn back with %1</source>
        <translation>أدِرها بالعكس، %1</translation>
    </message>
    <message>
        <source>Slide in %1: %2</source>
        <extracomment>terse advice: slide in the tile from %1 (&quot;3 4&quot;), %2 its open sides (&quot;down left&quot;)</extracomment>
        <translation>حرّك قطعة %1: %2</translation>
    </message>
    <message>
        <source>Tent to %1</source>
        <extracomment>terse advice: press the tent, which jumps to the empty place at %1 (&quot;3 4&quot;)</extracomment>
        <translation>الخيمة إلى %1</translation>
    </message>
    <message>
        <source>%1, then slide in %2: %3</source>
        <extracomment>terse advice after the tent&apos;s jump: %1 the tent&apos;s advice, then slide in the tile from %2 (&quot;3 4&quot;), %3 its open sides</extracomment>
        <translation>%1، ثم حرّك قطعة %2: %3</translation>
    </message>
    <message>
        <source>Exit %1 reached!</source>
        <extracomment>terse speech after a move: the road now reaches the exit at %1 (&quot;1 8&quot;)</extracomment>
        <translation>بلغ الطريق المخرج %1!</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), leaves %1</source>
        <extracomment>terse speech after a move: %n road tiles, the last at %1 (&quot;5 1&quot;), from where the road leaves the board</extracomment>
        <translation>
            <numerusform>%n قطعة، يخرج %1</numerusform>
            <numerusform>%n قطعة، يخرج %1</numerusform>
            <numerusform>%n قطعتان، يخرج %1</numerusform>
            <numerusform>%n قطع، يخرج %1</numerusform>
            <numerusform>%n قطعة، يخرج %1</numerusform>
            <numerusform>%n قطعة، يخرج %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Road now %n tile(s); leaves the board at %1, heading %2</source>
        <extracomment>said after a move that changed the road: %n its tiles now, %1 its last place, %2 the way it leaves the board there (left, right, up, down)</extracomment>
        <translation>
            <numerusform>طول الطريق الآن %n قطعة؛ ويخرج من اللوحة عند %1، متجهًا %2</numerusform>
            <numerusform>طول الطريق الآن %n قطعة؛ ويخرج من اللوحة عند %1، متجهًا %2</numerusform>
            <numerusform>طول الطريق الآن %n قطعتان؛ ويخرج من اللوحة عند %1، متجهًا %2</numerusform>
            <numerusform>طول الطريق الآن %n قطع؛ ويخرج من اللوحة عند %1، متجهًا %2</numerusform>
            <numerusform>طول الطريق الآن %n قطعة؛ ويخرج من اللوحة عند %1، متجهًا %2</numerusform>
            <numerusform>طول الطريق الآن %n قطعة؛ ويخرج من اللوحة عند %1، متجهًا %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), loops %1</source>
        <translation>
            <numerusform>%n قطعة، يلتف %1</numerusform>
            <numerusform>%n قطعة، يلتف %1</numerusform>
            <numerusform>%n قطعتان، يلتف %1</numerusform>
            <numerusform>%n قطع، يلتف %1</numerusform>
            <numerusform>%n قطعة، يلتف %1</numerusform>
            <numerusform>%n قطعة، يلتف %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Road now %n tile(s); loops back to %1</source>
        <extracomment>said after a move that changed the road: it runs %n tiles, then comes back into itself at %1</extracomment>
        <translation>
            <numerusform>طول الطريق الآن %n قطعة؛ ويلتف عائدًا إلى %1</numerusform>
            <numerusform>طول الطريق الآن %n قطعة؛ ويلتف عائدًا إلى %1</numerusform>
            <numerusform>طول الطريق الآن %n قطعتان؛ ويلتف عائدًا إلى %1</numerusform>
            <numerusform>طول الطريق الآن %n قطع؛ ويلتف عائدًا إلى %1</numerusform>
            <numerusform>طول الطريق الآن %n قطعة؛ ويلتف عائدًا إلى %1</numerusform>
            <numerusform>طول الطريق الآن %n قطعة؛ ويلتف عائدًا إلى %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), blocked %1</source>
        <extracomment>terse speech after a move: %n road tiles, then the place %1 (&quot;5 1&quot;) that the road cannot enter (a tent, the empty place or a closed side)</extracomment>
        <translation>
            <numerusform>%n قطعة، مسدود %1</numerusform>
            <numerusform>%n قطعة، مسدود %1</numerusform>
            <numerusform>%n قطعتان، مسدود %1</numerusform>
            <numerusform>%n قطع، مسدود %1</numerusform>
            <numerusform>%n قطعة، مسدود %1</numerusform>
            <numerusform>%n قطعة، مسدود %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Road now %n tile(s); blocked at %1</source>
        <extracomment>said after a move that changed the road: %n its tiles now, %1 the place it cannot enter (a tent, the empty place or a closed side)</extracomment>
        <translation>
            <numerusform>طول الطريق الآن %n قطعة؛ وهو مسدود عند %1</numerusform>
            <numerusform>طول الطريق الآن %n قطعة؛ وهو مسدود عند %1</numerusform>
            <numerusform>طول الطريق الآن %n قطعتان؛ وهو مسدود عند %1</numerusform>
            <numerusform>طول الطريق الآن %n قطع؛ وهو مسدود عند %1</numerusform>
            <numerusform>طول الطريق الآن %n قطعة؛ وهو مسدود عند %1</numerusform>
            <numerusform>طول الطريق الآن %n قطعة؛ وهو مسدود عند %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Slid %1</source>
        <extracomment>terse speech after the tile under the cursor slid; %1 the way it moved</extracomment>
        <translatorcomment>The direction alone: &quot;إلى الأعلى&quot; and &quot;إلى الأسفل&quot; are already two words.</translatorcomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>Tent jumped</source>
        <extracomment>terse speech: the tent under the cursor jumped into the empty place, which is now under the cursor</extracomment>
        <translation>قفزت الخيمة</translation>
    </message>
    <message>
        <source>Not beside the empty place</source>
        <extracomment>terse speech: the tile under the cursor cannot slide, as it is not beside the empty place</extracomment>
        <translation>ليست بجوار المربع الفارغ</translation>
    </message>
    <message>
        <source>New game, untimed</source>
        <extracomment>terse speech: a new game whose car waits until the player sends it</extracomment>
        <translation>جولة جديدة، بلا عد تنازلي</translation>
    </message>
    <message>
        <source>New game, %1 seconds</source>
        <translatorcomment>The seconds (10 to 50) follow &quot;العد التنازلي:&quot;, as in the full sentence, because the noun after a number changes between 10 and 20 to 50.</translatorcomment>
        <translation>جولة جديدة، العد التنازلي: %1</translation>
    </message>
    <message>
        <source>Exits: %1</source>
        <extracomment>terse speech: the exits of a new game, nearest the road&apos;s end first: %1 their places (&quot;1 8; 3 8&quot;)</extracomment>
        <translation>المخارج: %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>؛ </translation>
    </message>
    <message>
        <source>Empty: %1</source>
        <extracomment>terse speech: where the empty place of a new game is, %1 (&quot;2 4&quot;)</extracomment>
        <translation>المربع الفارغ: %1</translation>
    </message>
    <message>
        <source>The empty place is at %1</source>
        <extracomment>where the empty place of a new game is: %1 its place (row 2, column 4)</extracomment>
        <translation>المربع الفارغ عند %1</translation>
    </message>
    <message>
        <source>No row %1: rows 1 to 6</source>
        <extracomment>the player typed a row number that the board does not have; %1 is it, and the board&apos;s rows are numbered 1 to 6</extracomment>
        <translatorcomment>The limits are written as words, so that the synthesizer reads them the same way as the numbers the game fills in.</translatorcomment>
        <translation>لا يوجد صف %1: الصفوف من واحد إلى ستة</translation>
    </message>
    <message>
        <source>No column %1: columns 1 to 8</source>
        <extracomment>the player typed a row, then a column number that the board does not have; %1 is it</extracomment>
        <translation>لا يوجد عمود %1: الأعمدة من واحد إلى ثمانية</translation>
    </message>
    <message>
        <source>longer countdown, now no countdown</source>
        <extracomment>the button that lengthens the countdown, which is now off: the car waits until it is sent</extracomment>
        <translation>عد تنازلي أطول، الآن بلا عد تنازلي</translation>
    </message>
    <message>
        <source>shorter countdown, now no countdown</source>
        <translation>عد تنازلي أقصر، الآن بلا عد تنازلي</translation>
    </message>
    <message numerus="yes">
        <source>longer countdown, now %n second(s)</source>
        <extracomment>the button that lengthens the countdown; %n the countdown it now shows</extracomment>
        <translation>
            <numerusform>عد تنازلي أطول، الآن %n ثانية</numerusform>
            <numerusform>عد تنازلي أطول، الآن %n ثانية</numerusform>
            <numerusform>عد تنازلي أطول، الآن %n ثانيتان</numerusform>
            <numerusform>عد تنازلي أطول، الآن %n ثوانٍ</numerusform>
            <numerusform>عد تنازلي أطول، الآن %n ثانية</numerusform>
            <numerusform>عد تنازلي أطول، الآن %n ثانية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shorter countdown, now %n second(s)</source>
        <extracomment>the button that shortens the countdown; %n the countdown it now shows</extracomment>
        <translation>
            <numerusform>عد تنازلي أقصر، الآن %n ثانية</numerusform>
            <numerusform>عد تنازلي أقصر، الآن %n ثانية</numerusform>
            <numerusform>عد تنازلي أقصر، الآن %n ثانيتان</numerusform>
            <numerusform>عد تنازلي أقصر، الآن %n ثوانٍ</numerusform>
            <numerusform>عد تنازلي أقصر، الآن %n ثانية</numerusform>
            <numerusform>عد تنازلي أقصر، الآن %n ثانية</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TopTen</name>
    <message>
        <source>You failed to make it to the Top Ten</source>
        <extracomment>shown under the banner after a win whose points are too few for the top-ten table</extracomment>
        <translation>لم تدخل قائمة أفضل عشرة</translation>
    </message>
    <message>
        <source>Your points is ranked #%1 in the Top Ten</source>
        <extracomment>shown under the banner after a win that enters the top-ten table; %1 is the rank, 1 to 10</extracomment>
        <translation>نقاطك في المركز %1 بين أفضل عشرة</translation>
    </message>
    <message>
        <source>No countdown, so no place in the Top Ten</source>
        <extracomment>shown under the banner after a win without countdown</extracomment>
        <translation>بلا عد تنازلي، فلا مكان بين أفضل عشرة</translation>
    </message>
</context>
<context>
    <name>UntimedTable</name>
    <message>
        <source>no name</source>
        <extracomment>in the table of wins without countdown, for a player who typed no name</extracomment>
        <translation>بلا اسم</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <extracomment>a row of the table of wins without countdown: %1 the row&apos;s number, %2 the player&apos;s name, %3 the moves they made (&quot;8 moves&quot;)</extracomment>
        <translation>%1. %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n حركة</numerusform>
            <numerusform>%n حركة</numerusform>
            <numerusform>%n حركتان</numerusform>
            <numerusform>%n حركات</numerusform>
            <numerusform>%n حركة</numerusform>
            <numerusform>%n حركة</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, fewest %2</source>
        <extracomment>a row of the table of wins without countdown, continued: %1 the row so far, %2 the fewest moves the board could have been won in</extracomment>
        <translation>%1، الحد الأدنى %2</translation>
    </message>
    <message>
        <source>Too many moves for the table without countdown</source>
        <extracomment>said after a win without countdown that took too many moves for its table</extracomment>
        <translatorcomment>The table of wins without countdown is &quot;قائمة الفوز بلا عد تنازلي&quot; throughout, like &quot;قائمة أفضل عشرة&quot;.</translatorcomment>
        <translation>حركاتك أكثر من أن تدخل قائمة الفوز بلا عد تنازلي</translation>
    </message>
    <message>
        <source>Row %1 in the table without countdown</source>
        <extracomment>said after a win without countdown: %1 the row it took in their table, 1 to 10</extracomment>
        <translation>المركز %1 في قائمة الفوز بلا عد تنازلي</translation>
    </message>
</context>
</TS>
