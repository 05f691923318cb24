<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Roadshift</source>
        <extracomment>the about box&apos;s title; keep the game&apos;s name Roadshift as it is</extracomment>
        <translatorcomment>Persian letters throughout (ی U+06CC, ک U+06A9), the zero-width non-joiner where Persian writes it (می‌رود، کاشی‌ها), Persian digits (۱۰) as QLocale writes the numbers the game fills in, and the Persian comma and semicolon (، ؛).</translatorcomment>
        <translation>دربارهٔ Roadshift</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>the about box&apos;s first tab, which shows the game&apos;s picture</extracomment>
        <translation>درباره</translation>
    </message>
    <message>
        <source>Stats</source>
        <extracomment>the about box&apos;s second tab, with the numbers of games played, won and lost</extracomment>
        <translation>آمار</translation>
    </message>
    <message>
        <source>This game (accumulative)</source>
        <extracomment>a heading in the statistics: the numbers below count every game since the first start</extracomment>
        <translation>از اولین اجرا تا حالا</translation>
    </message>
    <message>
        <source>Number of times you opened this game </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>تعداد دفعه‌های اجرای بازی </translation>
    </message>
    <message>
        <source>Total number of games played until now </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>تعداد کل بازی‌ها تا حالا </translation>
    </message>
    <message>
        <source>Total number of blocks the car pass through </source>
        <extracomment>a caption in the statistics, right-aligned beside its number: how many road tiles the car has driven over; keep the closing space</extracomment>
        <translation>کاشی‌هایی که ماشین از آن‌ها گذشته </translation>
    </message>
    <message>
        <source>This session</source>
        <extracomment>a heading in the statistics: the numbers below count the games since the game was started</extracomment>
        <translatorcomment>&quot;اجرای فعلی&quot; (this run of the game): &quot;جلسه&quot; would sound like a meeting.</translatorcomment>
        <translation>اجرای فعلی</translation>
    </message>
    <message>
        <source>Number of games won </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>تعداد بردها </translation>
    </message>
    <message>
        <source>Number of games lost </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>تعداد باخت‌ها </translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>the button that closes the about box</extracomment>
        <translatorcomment>&quot;باشه&quot; (okay), the friendly word; &quot;تأیید&quot; would be the office one.</translatorcomment>
        <translation>باشه</translation>
    </message>
    <message>
        <source>No countdown</source>
        <extracomment>the about box&apos;s third tab: the table of wins without countdown, ranked by moves</extracomment>
        <translation>بدون شمارش معکوس</translation>
    </message>
    <message>
        <source>Wins without countdown, fewest moves first</source>
        <extracomment>the heading of the table of wins without countdown: fewest moves first, each with the fewest moves its board could have been won in</extracomment>
        <translation>بردهای بدون شمارش معکوس، به ترتیب کمترین حرکت</translation>
    </message>
    <message>
        <source>No win without countdown yet</source>
        <extracomment>the table of wins without countdown while it has none</extracomment>
        <translation>هنوز هیچ بردی بدون شمارش معکوس ثبت نشده</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Speech brief</source>
        <extracomment>the game now speaks only events and answers, in short sentences, without the countdown&apos;s seconds</extracomment>
        <translation>راهنمای صوتی: کوتاه</translation>
    </message>
    <message>
        <source>Speech silent</source>
        <extracomment>the game&apos;s own announcements are off; the screen reader still reads the places</extracomment>
        <translation>راهنمای صوتی: خاموش</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>راهنمای صوتی: کامل</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <extracomment>the game now speaks in short sentences, for a player who knows the game</extracomment>
        <translatorcomment>The four levels: کامل (full), فشرده (terse: short sentences for a player who knows the game), کوتاه (brief), خاموش (silent).</translatorcomment>
        <translation>راهنمای صوتی: فشرده</translation>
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
        <translation>Roadshift، یک بازی فکری: کاشی‌های جاده را جابه‌جا کن و بچرخان تا ماشینی را
که خودش می‌رود به یکی از مقصدها برسانی.</translation>
    </message>
    <message>
        <source>Show this help and leave.</source>
        <extracomment>what --help does, in the list of options</extracomment>
        <translation>نمایش این راهنما و خروج.</translation>
    </message>
    <message>
        <source>Show the version and leave.</source>
        <extracomment>what --version does, in the list of options</extracomment>
        <translation>نمایش نسخه و خروج.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word on the command line that is no option</extracomment>
        <translation>آرگومان غیرمنتظرهٔ «%1».</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.
</source>
        <extracomment>%1 is the program&apos;s name, %2 says what was wrong with the command line</extracomment>
        <translation>%1: %2 «%1 --help» را امتحان کن.
</translation>
    </message>
    <message>
        <source>roadshift: the answer could not be written: %1</source>
        <extracomment>on standard error when --help or --version could not print; %1 is the system&apos;s reason</extracomment>
        <translation>roadshift: پاسخ نوشته نشد: %1</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option given without the value it needs, e.g. -platform</extracomment>
        <translation>بعد از «%1» مقداری نیامده است.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
</source>
        <extracomment>%1 is the program&apos;s name; &quot;[options]&quot; stands for the options listed below</extracomment>
        <translation>طرز استفاده: %1 [گزینه‌ها]
</translation>
    </message>
    <message>
        <source>Without options the game starts. The options every Qt program takes,
such as -platform, -style and -reverse, are passed on to Qt.
</source>
        <translation>بدون گزینه، بازی شروع می‌شود. گزینه‌هایی که هر برنامهٔ Qt می‌پذیرد،
مثل -platform و -style و -reverse، به Qt سپرده می‌شوند.
</translation>
    </message>
</context>
<context>
    <name>FewestMoves</name>
    <message numerus="yes">
        <source>This board could be won in %n move(s)</source>
        <extracomment>after a game, under the banner and spoken: the fewest moves (slides, tent jumps and quarter turns) that would have won the board as it was dealt</extracomment>
        <translation>
            <numerusform>این صفحه را می‌شد با %n حرکت برد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This board cannot be won in %n move(s) or fewer</source>
        <extracomment>after a game: the search found no win of %n moves or fewer on this board</extracomment>
        <translation>
            <numerusform>این صفحه را با %n حرکت یا کمتر نمی‌شود برد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Winning this board takes at least %n move(s)</source>
        <extracomment>after a game: the search stopped before it found a win; every win takes %n moves or more</extracomment>
        <translation>
            <numerusform>بردن این صفحه دست‌کم %n حرکت لازم دارد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you used %n</source>
        <extracomment>after a won game, following the sentence on the fewest moves: the moves the player made</extracomment>
        <translation>
            <numerusform>حرکت‌های تو: %n</numerusform>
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
        <translation>%1 را یک بار بچرخان</translation>
    </message>
    <message>
        <source>Turn %1 twice</source>
        <translation>%1 را دو بار بچرخان</translation>
    </message>
    <message>
        <source>Turn %1 back with %2</source>
        <translation>%1 را با %2 برگردان</translation>
    </message>
    <message>
        <source>Turn the tile at %1 once with R</source>
        <extracomment>W&apos;s advice on a tile other than the one W has just named; %1 its place</extracomment>
        <translation>کاشی %1 را یک بار با R بچرخان</translation>
    </message>
    <message>
        <source>Turn the tile at %1 twice with R</source>
        <extracomment>W&apos;s advice on a tile other than the one W has just named; %1 its place</extracomment>
        <translation>کاشی %1 را دو بار با R بچرخان</translation>
    </message>
    <message>
        <source>Turn the tile at %1 back with %2</source>
        <extracomment>W&apos;s advice on a tile other than the one W has just named; %1 its place, %2 the key combination Shift+R, named by Qt in the player&apos;s language</extracomment>
        <translation>کاشی %1 را با %2 برگردان</translation>
    </message>
    <message>
        <source>Tent %1 to %2</source>
        <extracomment>terse speech, W&apos;s advice: press the tent at %1 (&quot;3 4&quot;); it jumps to the empty place at %2</extracomment>
        <translation>چادر %1 به %2</translation>
    </message>
    <message>
        <source>Press the tent at %1: it jumps to the empty place at %2</source>
        <extracomment>W&apos;s advice on a tent other than the one W has just named: %1 its place, %2 the empty place, wherever it is, into which it would jump</extracomment>
        <translation>روی چادر %1 بزن: به خانهٔ خالی در %2 می‌پرد</translation>
    </message>
    <message numerus="yes">
        <source>Win in %n</source>
        <extracomment>terse speech, after W&apos;s advice: the fewest moves to a win from here</extracomment>
        <translation>
            <numerusform>%n حرکت تا برد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A win in %n move(s)</source>
        <extracomment>after W&apos;s advice: the fewest moves from the board as it is to a win, that move included</extracomment>
        <translation>
            <numerusform>با %n حرکت می‌بری</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 back</source>
        <extracomment>terse W&apos;s plan: turn the tile at %1 (&quot;2 6&quot;) back once, with Shift+R</extracomment>
        <translation>%1 برگردان</translation>
    </message>
    <message>
        <source>%1 twice</source>
        <extracomment>terse W&apos;s plan: turn the tile at %1 (&quot;2 6&quot;) twice with R</extracomment>
        <translatorcomment>یک کلمه برای هر قدم: «دوبار» سرهم، مثل گفتار.</translatorcomment>
        <translation>%1 دوبار</translation>
    </message>
    <message>
        <source>%1 once</source>
        <extracomment>terse W&apos;s plan: turn the tile at %1 (&quot;2 6&quot;) once with R</extracomment>
        <translation>%1 بچرخان</translation>
    </message>
    <message>
        <source>slide %1</source>
        <extracomment>terse W&apos;s plan: slide the tile at %1 (&quot;3 4&quot;) into the empty place next to it</extracomment>
        <translation>%1 بیاور</translation>
    </message>
    <message>
        <source>tent %1</source>
        <extracomment>terse W&apos;s plan: press the tent at %1 (&quot;3 4&quot;), which jumps to the empty place</extracomment>
        <translation>چادر %1</translation>
    </message>
    <message>
        <source>then W</source>
        <extracomment>terse W&apos;s plan, after its first six steps: press W again for the rest</extracomment>
        <translation>بعد W</translation>
    </message>
    <message numerus="yes">
        <source>Win in %n: %1</source>
        <extracomment>terse W: %n the moves a shortest win takes from here, %1 its steps one after the other (&quot;1 2 back; 2 2 once; slide 3 4&quot;)</extracomment>
        <translatorcomment>«%n حرکت تا برد» چهار کلمه است؛ اینجا حداکثر سه کلمه جا دارد، پس «برد در %n».</translatorcomment>
        <translation>
            <numerusform>برد در %n: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>roadshift: no installed font shows %1 (fonts-noto-cjk has it); playing in English
</source>
        <translation>roadshift: هیچ قلم نصب‌شده‌ای %1 را نشان نمی‌دهد (در fonts-noto-cjk هست)؛ بازی به انگلیسی است
</translation>
    </message>
</context>
<context>
    <name>HelpBox</name>
    <message>
        <source>How to play</source>
        <extracomment>the title of the box with the rules of the game</extracomment>
        <translation>طرز بازی</translation>
    </message>
    <message>
        <source>Objective</source>
        <extracomment>a heading in the rules: what the game is about</extracomment>
        <translation>هدف بازی</translation>
    </message>
    <message>
        <source>When the countdown reaches zero, your car will start moving. You must set a proper path for the car to move around. For each tile of road it pass through, you will gain 10 points.</source>
        <extracomment>in the rules, beside a picture of the countdown; its room holds about a third more than the English, no more</extracomment>
        <translatorcomment>Everyday informal address (تو: بچرخان، بردی، باختی), the friendly register of a family game.</translatorcomment>
        <translation>وقتی شمارش معکوس به صفر برسد، ماشینت راه می‌افتد. باید جادهٔ درستی جلوی ماشین بسازی. برای هر کاشی جاده که ماشین از آن بگذرد، ۱۰&#xa0;امتیاز می‌گیری.</translation>
    </message>
    <message>
        <source>You will win the game if you successfully guided the car to reach the &quot;exit point&quot;.</source>
        <extracomment>in the rules, beside a picture of an exit</extracomment>
        <translation>اگر ماشین را به «مقصد» برسانی، برنده می‌شوی.</translation>
    </message>
    <message>
        <source>How to play?</source>
        <extracomment>a heading in the rules, over the mouse buttons&apos; use</extracomment>
        <translatorcomment>&quot;طرز بازی؟&quot; would repeat the box&apos;s title; &quot;کنترل بازی&quot; (controls) names what follows.</translatorcomment>
        <translation>کنترل بازی</translation>
    </message>
    <message>
        <source>Use LEFT MOUSE BUTTON to shift the road into the blank tile.</source>
        <extracomment>in the rules: a left click on a tile beside the empty place slides it there; its room holds about a third more than the English, no more</extracomment>
        <translation>با دکمهٔ چپ موس، کاشی را به خانهٔ خالی ببر.</translation>
    </message>
    <message>
        <source>Use RIGHT MOUSE BUTTON to rotate the road clockwise.</source>
        <extracomment>in the rules: a right click on a tile turns it a quarter turn</extracomment>
        <translation>با دکمهٔ راست موس، کاشی را در جهت عقربه‌های ساعت بچرخان.</translation>
    </message>
    <message>
        <source>Get the idea?</source>
        <extracomment>the last heading in the rules: have you understood?</extracomment>
        <translation>فهمیدی؟</translation>
    </message>
    <message>
        <source>I know you&apos;re a smart fellow! Enjoy! ^_^</source>
        <extracomment>the rules&apos; friendly last words with a smiling face ^_^; translate in spirit</extracomment>
        <translation>می‌دانم که خیلی باهوشی! خوش بگذرد!&#xa0;^_^</translation>
    </message>
    <message>
        <source>OK! Got it!</source>
        <extracomment>the button that closes the rules: I have understood</extracomment>
        <translation>باشه! فهمیدم!</translation>
    </message>
    <message>
        <source>M turns the sounds off and on.</source>
        <extracomment>follows the keys paragraph; the speaker button left of the board does the same</extracomment>
        <translation>کلید M صداها را خاموش و روشن می‌کند.</translation>
    </message>
    <message>
        <source>%1 turns the tile back. B goes to the place that stops the road; X again goes on to the next exit.</source>
        <extracomment>follows the keys paragraph; %1 is the key combination Shift+R, named by Qt in the player&apos;s language</extracomment>
        <translation>کلیدهای %1 کاشی را برعکس می‌چرخانند. کلید B به خانه‌ای می‌رود که جاده در آن تمام می‌شود؛ با زدن دوبارهٔ X به مقصد بعدی می‌روی.</translation>
    </message>
    <message>
        <source>Two digits go to a place: first its row, then its column.</source>
        <extracomment>follows the keys paragraph: two digit keys typed one after the other</extracomment>
        <translation>دو رقم پشت سر هم تو را به یک خانه می‌برند: اول ردیفش، بعد ستونش.</translation>
    </message>
    <message>
        <source>W also names what blocks the road and the first move of a shortest win. A road piece is named by its open sides, in the order up, right, down, left.</source>
        <extracomment>follows the keys paragraph</extracomment>
        <translation>کلید W همچنین می‌گوید چه چیزی جاده را بسته و اولین حرکتِ کوتاه‌ترین راهِ برد چیست. هر تکه جاده را با سمت‌های بازش نام می‌بریم، به این ترتیب: بالا، راست، پایین، چپ.</translation>
    </message>
    <message>
        <source>Wins without countdown have a table of their own in About Game, fewest moves first.</source>
        <extracomment>follows the keys paragraph: where wins of games without countdown are ranked</extracomment>
        <translation>بردهای بدون شمارش معکوس جدول جداگانه‌ای در «دربارهٔ بازی» دارند، به ترتیب کمترین حرکت.</translation>
    </message>
    <message>
        <source>Keys: the arrows move over the board and read each place. %1 slides the tile, or makes the tent jump. R turns the tile. W tells where the road leads. C tells where the car is. %2 with an arrow reads the whole row or column. %3 goes to the car, E to the empty place, X to the nearest exit. G sends the car off now. P pauses. N or F2 starts a game. %4 puts the banner away. V sets the speech full, terse, brief or silent. %5 moves between the board and the buttons. F1 is this help; %6 leaves.</source>
        <extracomment>the keys: %1 Space, %2 Shift, %3 Home, %4 Escape, %5 Tab, %6 Ctrl+Q, each named by Qt in the player&apos;s language (&quot;Leertaste&quot;, &quot;Umschalt&quot;, &quot;Pos1&quot;, &quot;Esc&quot;, &quot;Tab&quot;, &quot;Strg+Q&quot;)</extracomment>
        <translation>کلیدها: با کلیدهای جهت‌نما روی صفحه حرکت می‌کنی و هر خانه برایت خوانده می‌شود. %1 کاشی را جابه‌جا می‌کند یا چادر را می‌پراند. R کاشی را می‌چرخاند. W می‌گوید جاده به کجا می‌رود. C می‌گوید ماشین کجاست. %2 همراه با یک کلید جهت‌نما، کل ردیف یا ستون را می‌خواند. %3 به ماشین می‌رود، E به خانهٔ خالی و X به نزدیک‌ترین مقصد. G ماشین را همین حالا راه می‌اندازد. P بازی را نگه می‌دارد. N یا F2 بازی تازه‌ای شروع می‌کند. %4 بنر را کنار می‌زند. V راهنمای صوتی را کامل، فشرده، کوتاه یا خاموش می‌کند. %5 بین صفحه و دکمه‌ها جابه‌جا می‌شود. F1 همین راهنماست؛ %6 از بازی بیرون می‌رود.</translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>THE END!</source>
        <extracomment>lettered in capitals on every exit tile (a square of 60 px), on one or two lines split at the first space; keep it as short as the English</extracomment>
        <translatorcomment>The goal is &quot;مقصد&quot; (destination) throughout: &quot;ماشین را به مقصد برسان&quot; is how Persian says it; &quot;خروجی&quot; (exit) sounds like a motorway ramp. The tile carries the same word, one short word.</translatorcomment>
        <translation>مقصد!</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>lettered on the small sign beside the board where the car starts; one short word</extracomment>
        <translatorcomment>&quot;شروع&quot; (start), on the sign and on the START! button alike.</translatorcomment>
        <translation>شروع</translation>
    </message>
    <message>
        <source>Pts</source>
        <extracomment>lettered after the score&apos;s big digits: a short form of &quot;points&quot;, at most 3 letters</extracomment>
        <translatorcomment>Persian has no short form of &quot;امتیاز&quot; (points); the joined word is not much wider than &quot;Pts&quot;.</translatorcomment>
        <translation>پوان</translation>
    </message>
    <message>
        <source>CLICK TO PLAY!</source>
        <extracomment>lettered in big capitals on the banner under the board before a game</extracomment>
        <translation>کلیک کن و بازی کن!</translation>
    </message>
    <message>
        <source>SORRY! YOU LOST!</source>
        <extracomment>lettered in big capitals on the banner when the car has left the road</extracomment>
        <translation>حیف شد! باختی!</translation>
    </message>
    <message>
        <source>CONGRATS! YOU WON!</source>
        <extracomment>lettered in big dancing capitals on the banner when the car has reached an exit</extracomment>
        <translation>آفرین! بردی!</translation>
    </message>
    <message>
        <source>GOOD LUCK!</source>
        <extracomment>lettered in big rainbow capitals on the banner while a game runs</extracomment>
        <translation>موفق باشی!</translation>
    </message>
    <message>
        <source>...YOU NEED LOTS OF &apos;EM</source>
        <extracomment>the small line under &quot;GOOD LUCK!&quot;: a friendly joke, you will need lots of luck; translate in spirit, in capitals, short</extracomment>
        <translatorcomment>The small line under &quot;موفق باشی!&quot; (good luck!): &quot;...and you need plenty of luck too&quot;.</translatorcomment>
        <translation>...حسابی هم شانس لازم داری</translation>
    </message>
    <message>
        <source>Left-Click on the tile to move it from point A to point B</source>
        <extracomment>caption under the rules&apos; first picture: a tile slides into the empty place next to it, from A to B; three short lines at most</extracomment>
        <translation>روی کاشی کلیک چپ کن تا از نقطهٔ A به نقطهٔ B برود</translation>
    </message>
    <message>
        <source>Right-click on the tile to rotate it clockwise</source>
        <extracomment>caption under the rules&apos; second picture; three short lines at most</extracomment>
        <translation>روی کاشی کلیک راست کن تا در جهت عقربه‌های ساعت بچرخد</translation>
    </message>
    <message>
        <source>Guide the moving car from START until THE END!</source>
        <extracomment>caption under the rules&apos; third picture; START and THE END! name the sign and the exit tiles, write them as lettered there; three short lines at most</extracomment>
        <translation>ماشین را از شروع تا مقصد هدایت کن!</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <extracomment>lettered in big capitals on the cover over the board while the game is paused</extracomment>
        <translation>مکث</translation>
    </message>
    <message>
        <source>press P to play on</source>
        <extracomment>the smaller line under &quot;PAUSED&quot;; P is the key, keep it as P</extracomment>
        <translation>برای ادامه P را بزن</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>board</source>
        <extracomment>the name a screen reader gives the board of tiles, which the arrow keys move over</extracomment>
        <translation>صفحهٔ بازی</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>the name a screen reader gives the cover over the board while the game is paused</extracomment>
        <translation>مکث</translation>
    </message>
    <message>
        <source>Roadshift v%1</source>
        <extracomment>the window&apos;s title: keep the game&apos;s name Roadshift as it is; %1 is the version, e.g. 1.00</extracomment>
        <translation>Roadshift v%1</translation>
    </message>
    <message>
        <source>START!</source>
        <extracomment>the red word to click under the board that starts a game; very short (about 7 letters)</extracomment>
        <translation>شروع!</translation>
    </message>
    <message>
        <source>About Game</source>
        <extracomment>a button that opens the about box with the statistics</extracomment>
        <translation>دربارهٔ بازی</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>a button that opens the rules of the game</extracomment>
        <translation>طرز بازی</translation>
    </message>
    <message>
        <source>Exit game</source>
        <extracomment>a button that closes the game</extracomment>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Number of exitpoint</source>
        <extracomment>the heading over the number of exits on the board, 1 to 4</extracomment>
        <translation>تعداد مقصدها</translation>
    </message>
    <message>
        <source>More exit points means more chance of winning the game!</source>
        <extracomment>the tooltip of the heading over the number of exits</extracomment>
        <translation>مقصدهای بیشتر یعنی شانس بیشتر برای بردن!</translation>
    </message>
    <message>
        <source>difficult</source>
        <extracomment>a placeholder under the number of exits, replaced by a difficulty name at once
----------
a placeholder under the countdown, replaced by a joke at once</extracomment>
        <translation>سخت</translation>
    </message>
    <message>
        <source>Car move after...</source>
        <extracomment>the heading over the countdown: how many seconds pass before the car drives off</extracomment>
        <translatorcomment>&quot;Departure after...&quot;: short, so that it keeps clear of the name box&apos;s heading beside it.</translatorcomment>
        <translation>حرکت پس از...</translation>
    </message>
    <message>
        <source>Enuff time for you to think ahead and built the path?</source>
        <extracomment>the countdown&apos;s tooltip, playfully misspelt (&quot;enough&quot;, &quot;build&quot;); a joke, translate in spirit</extracomment>
        <translatorcomment>The English misspells on purpose (&quot;Enuff&quot;, &quot;built&quot;); the Persian writes the spoken forms &quot;وخت&quot; and &quot;رو&quot;, as a child would, for the same effect.</translatorcomment>
        <translation>وخت بسه که جلوتر رو فکر کنی و جاده رو بسازی؟</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>short for seconds, beside the countdown&apos;s number; at most 3 letters</extracomment>
        <translatorcomment>&quot;ث&quot; is the short form of ثانیه (second) used beside numbers.</translatorcomment>
        <translation>ث</translation>
    </message>
    <message>
        <source>Your name here</source>
        <extracomment>the heading over the box where the player types a name for the top-ten table</extracomment>
        <translation>اسمت را بنویس</translation>
    </message>
    <message>
        <source>This name may get into the TOP TEN!</source>
        <extracomment>the name box&apos;s tooltip; TOP TEN is the table of the best scores</extracomment>
        <translation>این اسم شاید به ده نفر برتر برسد!</translation>
    </message>
    <message>
        <source>Your Name</source>
        <extracomment>the name box&apos;s first text, which enters the top-ten table if the player does not change it; at most 14 characters</extracomment>
        <translation>اسم تو</translation>
    </message>
    <message>
        <source>TOP</source>
        <extracomment>the first word of the top-ten table&apos;s heading &quot;TOP TEN&quot;, on its own line; very short</extracomment>
        <translatorcomment>The heading reads ده / برتر, &quot;the top ten&quot;, the Persian name for such a table, top to bottom as TOP / TEN.</translatorcomment>
        <translation>ده</translation>
    </message>
    <message>
        <source>TEN</source>
        <extracomment>the second word of the top-ten table&apos;s heading &quot;TOP TEN&quot;, on its own line; very short</extracomment>
        <translatorcomment>The heading reads ده / برتر, &quot;the top ten&quot;, the Persian name for such a table, top to bottom as TOP / TEN.</translatorcomment>
        <translation>برتر</translation>
    </message>
    <message>
        <source>fewer exits</source>
        <extracomment>the name a screen reader gives the &quot;&lt;&quot; button beside the number of exits</extracomment>
        <translation>مقصدهای کمتر</translation>
    </message>
    <message>
        <source>more exits</source>
        <extracomment>the name a screen reader gives the &quot;&gt;&quot; button beside the number of exits</extracomment>
        <translation>مقصدهای بیشتر</translation>
    </message>
    <message>
        <source>car</source>
        <extracomment>the name a screen reader gives the little car on the board</extracomment>
        <translation>ماشین</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>the sound switch&apos;s name for a screen reader and its tooltip</extracomment>
        <translation>صدا</translation>
    </message>
    <message>
        <source>Sound is on: click or press M to silence it</source>
        <translation>صدا روشن است: کلیک کن یا M را بزن تا خاموش شود</translation>
    </message>
    <message>
        <source>Sound is off: click or press M to hear it</source>
        <translation>صدا خاموش است: کلیک کن یا M را بزن تا روشن شود</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message>
        <source>tent</source>
        <extracomment>the obstacle tile, drawn as a tent on grass; it jumps into the empty place</extracomment>
        <translation>چادر</translation>
    </message>
    <message>
        <source>START sign</source>
        <translation>تابلوی شروع</translation>
    </message>
    <message>
        <source>plain tile</source>
        <translation>کاشی بدون جاده</translation>
    </message>
    <message>
        <source>START, the car waits here</source>
        <extracomment>the sign left of the top-left place, where the car enters the board</extracomment>
        <translation>شروع، ماشین اینجا منتظر است</translation>
    </message>
    <message>
        <source>START</source>
        <translation>شروع</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>between two places of a row or column read at once</extracomment>
        <translation>؛ </translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ردیف %1، ستون %2</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, car here</source>
        <extracomment>a board place: %1 what lies there, then its row and column</extracomment>
        <translation>%1، ردیف %2، ستون %3، ماشین اینجاست</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1، ردیف %2، ستون %3</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>a direction on the board, as in &quot;facing left&quot;</extracomment>
        <translatorcomment>Directions carry their preposition (به چپ، به راست، به بالا، به پایین) and fit every sentence they go into (&quot;در حال رفتن %2&quot;, &quot;کاشی %1 جابه‌جا شد&quot;, &quot;%1 از صفحه بیرون می‌رود&quot;).</translatorcomment>
        <translation>به چپ</translation>
    </message>
    <message>
        <source>right</source>
        <translation>به راست</translation>
    </message>
    <message>
        <source>up</source>
        <translation>به بالا</translation>
    </message>
    <message>
        <source>down</source>
        <translation>به پایین</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>a whole row read at once, left to right; %2 lists its eight places, each with its column</extracomment>
        <translation>ردیف %1: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <extracomment>a whole column read at once, top to bottom; %2 lists its six places, each with its row</extracomment>
        <translation>ستون %1: %2</translation>
    </message>
    <message>
        <source>%1 %2, car</source>
        <extracomment>one place in a row or column read at once: %1 its number in the row or column (a column number in a row, a row number in a column), %2 what lies there</extracomment>
        <translation>%1 %2، ماشین</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>the one place without a tile, into which a tile next to it can slide</extracomment>
        <translation>خانهٔ خالی</translation>
    </message>
    <message>
        <source>straight across</source>
        <extracomment>a straight road from the left side to the right side</extracomment>
        <translatorcomment>Straights are named by their direction on the board, horizontal and vertical.</translatorcomment>
        <translation>مستقیم افقی</translation>
    </message>
    <message>
        <source>straight up down</source>
        <extracomment>a straight road from the top side to the bottom side</extracomment>
        <translation>مستقیم عمودی</translation>
    </message>
    <message>
        <source>crossing</source>
        <extracomment>two straight roads across each other; the car goes straight on</extracomment>
        <translation>چهارراه</translation>
    </message>
    <message>
        <source>curve right down</source>
        <extracomment>a curve is named by the two sides it opens, always in the order up, right, down, left</extracomment>
        <translatorcomment>Curves are named by their open sides in the order up, right, down, left, joined by &quot;و&quot;, as the help says.</translatorcomment>
        <translation>پیچ راست و پایین</translation>
    </message>
    <message>
        <source>curve down left</source>
        <translation>پیچ پایین و چپ</translation>
    </message>
    <message>
        <source>curve up right</source>
        <translation>پیچ بالا و راست</translation>
    </message>
    <message>
        <source>curve up left</source>
        <translation>پیچ بالا و چپ</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>the goal tile; the car wins as it drives in from any side</extracomment>
        <translation>مقصد</translation>
    </message>
    <message>
        <source>no game yet, row %1, column %2</source>
        <extracomment>a board place before the first game, when the tiles are only a decoration</extracomment>
        <translation>هنوز بازی شروع نشده، ردیف %1، ستون %2</translation>
    </message>
    <message>
        <source>right left</source>
        <extracomment>terse speech: a straight road, named only by the sides it opens, in the order up, right, down, left</extracomment>
        <translatorcomment>Terse tile names are the two side words of the full names (پیچ راست و پایین...), without &quot;و&quot;, so a cursor step stays within five words.</translatorcomment>
        <translation>راست چپ</translation>
    </message>
    <message>
        <source>up down</source>
        <extracomment>terse speech: a straight road from the top side to the bottom side</extracomment>
        <translation>بالا پایین</translation>
    </message>
    <message>
        <source>right down</source>
        <extracomment>terse speech: a curve, named only by the two sides it opens</extracomment>
        <translation>راست پایین</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>پایین چپ</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>بالا راست</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>بالا چپ</translation>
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
        <translation>%1: %2، ماشین</translation>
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
        <translation>برای شروع بازی اینجا کلیک کن</translation>
    </message>
    <message>
        <source>Click here to replay</source>
        <extracomment>the banner&apos;s tooltip after a lost game</extracomment>
        <translation>برای بازی دوباره اینجا کلیک کن</translation>
    </message>
    <message>
        <source>Click here to play again</source>
        <extracomment>the banner&apos;s tooltip after a won game</extracomment>
        <translation>برای یک بازی دیگر اینجا کلیک کن</translation>
    </message>
    <message>
        <source>Click here to cancel this game</source>
        <extracomment>the banner&apos;s tooltip while a game runs</extracomment>
        <translation>برای لغو این بازی اینجا کلیک کن</translation>
    </message>
    <message>
        <source>Ultra Hard!</source>
        <extracomment>difficulty shown under the number of exits when there is 1 exit; a playful word, translate in spirit</extracomment>
        <translation>خیلی خیلی سخت!</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>difficulty shown under the number of exits when there are 2 exits</extracomment>
        <translation>متوسط</translation>
    </message>
    <message>
        <source>Novice</source>
        <extracomment>difficulty shown under the number of exits when there are 3 exits</extracomment>
        <translation>تازه‌کار</translation>
    </message>
    <message>
        <source>Kids Only</source>
        <extracomment>difficulty shown under the number of exits when there are 4 exits; a playful joke: this is the easiest setting</extracomment>
        <translatorcomment>&quot;مخصوص بچه‌ها&quot; (for kids only): the joke reads the same in Persian.</translatorcomment>
        <translation>مخصوص بچه‌ها</translation>
    </message>
    <message>
        <source>Walk the dog 1st!</source>
        <extracomment>shown under a countdown of 50 seconds or more: so much time that you could walk the dog first; a joke, translate in spirit, short</extracomment>
        <translation>اول سگ را ببر گردش!</translation>
    </message>
    <message>
        <source>Sit Down and Relax</source>
        <extracomment>shown under a countdown of 40 to 49 seconds: plenty of time; translate in spirit, short</extracomment>
        <translation>بنشین و استراحت کن</translation>
    </message>
    <message>
        <source>Take it Easy</source>
        <extracomment>shown under a countdown of 30 to 39 seconds; translate in spirit, short</extracomment>
        <translation>عجله نکن</translation>
    </message>
    <message>
        <source>Think Faster!</source>
        <extracomment>shown under a countdown of 20 to 29 seconds; translate in spirit, short</extracomment>
        <translation>تندتر فکر کن!</translation>
    </message>
    <message>
        <source>Mission Impossible!</source>
        <extracomment>shown under a countdown of 10 to 19 seconds, the hardest; a joke after the film title, translate in spirit, short</extracomment>
        <translatorcomment>The film&apos;s Persian title.</translatorcomment>
        <translation>مأموریت غیرممکن!</translation>
    </message>
    <message>
        <source>Time Stands Still!</source>
        <extracomment>shown under the countdown setting past 50 seconds: no countdown at all, the car waits until it is sent; a joke in the spirit of the others, short</extracomment>
        <translation>زمان ایستاد!</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>roadshift: the records could not be saved in %1: %2</source>
        <extracomment>one line on standard error; %1 is a file, %2 the reason the system gave</extracomment>
        <translation>roadshift: رکوردها در %1 ذخیره نشد: %2</translation>
    </message>
    <message>
        <source>the lock cannot be made</source>
        <translation>قفل ساخته نشد</translation>
    </message>
    <message>
        <source>the file system refused the write</source>
        <translation>سیستم فایل اجازهٔ نوشتن نداد</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>این یک فایل معمولی نیست</translation>
    </message>
    <message>
        <source>it is not a plain settings file; the game starts from its own settings and leaves it alone</source>
        <extracomment>on standard error, after &quot;passed over &lt;settings file&gt;:&quot;; a FIFO or a folder is there</extracomment>
        <translation>این یک فایل تنظیمات معمولی نیست؛ بازی با تنظیمات خودش شروع می‌شود و به آن دست نمی‌زند</translation>
    </message>
    <message>
        <source>it holds no settings the game can read; the game starts from its own settings</source>
        <extracomment>on standard error, after &quot;passed over &lt;the settings file&gt;:&quot;; the file is damaged</extracomment>
        <translation>هیچ تنظیماتی که بازی بتواند بخواند در آن نیست؛ بازی با تنظیمات خودش شروع می‌شود</translation>
    </message>
    <message>
        <source>roadshift: passed over %1: %2</source>
        <extracomment>one line on standard error; %1 is a file the game passed over, %2 why</extracomment>
        <translation>roadshift: از %1 صرف‌نظر شد: %2</translation>
    </message>
    <message>
        <source>roadshift: the settings could not be saved in %1: %2</source>
        <extracomment>one line on standard error; %1 is the settings file, %2 why it was not written</extracomment>
        <translation>roadshift: تنظیمات در %1 ذخیره نشد: %2</translation>
    </message>
    <message>
        <source>it is a link to a file that is not the game&apos;s</source>
        <extracomment>why nothing was written: the settings or records file is a link to a file of another program&apos;s</extracomment>
        <translation>این پیوندی به فایلی است که مال بازی نیست</translation>
    </message>
    <message>
        <source>it is larger than any file the game writes</source>
        <extracomment>why a file was put aside: it is larger than any the game writes</extracomment>
        <translation>از هر فایلی که بازی می‌نویسد بزرگ‌تر است</translation>
    </message>
    <message>
        <source>it holds nothing the game wrote</source>
        <extracomment>why a file was put aside: it holds nothing the game wrote</extracomment>
        <translation>چیزی که بازی نوشته باشد در آن نیست</translation>
    </message>
    <message>
        <source>roadshift: put %1 aside as %2: %3; the game starts a new one</source>
        <extracomment>one line on standard error; %1 is a file the game found in its place, %2 the new name it now has, %3 why it was put aside</extracomment>
        <translation>roadshift: %1 با نام %2 کنار گذاشته شد: %3؛ بازی فایل تازه‌ای می‌سازد</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>roadshift: playing without sound: %1</source>
        <extracomment>one line on standard error when the game cannot play sound; %1 is why</extracomment>
        <translation>roadshift: بازی بدون صدا: %1</translation>
    </message>
    <message>
        <source>no sound device</source>
        <extracomment>why the game plays without sound, after &quot;playing without sound:&quot;</extracomment>
        <translation>دستگاه صوتی پیدا نشد</translation>
    </message>
    <message>
        <source>the sound device cannot be used</source>
        <extracomment>why the game plays without sound, after &quot;playing without sound:&quot;</extracomment>
        <translation>از دستگاه صوتی نمی‌شود استفاده کرد</translation>
    </message>
    <message>
        <source>the OpenAL library is missing</source>
        <extracomment>why the game plays without sound, after &quot;playing without sound:&quot;</extracomment>
        <translation>کتابخانهٔ OpenAL پیدا نشد</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message numerus="yes">
        <source>%n point(s)</source>
        <extracomment>a score read by a screen reader</extracomment>
        <translation>
            <numerusform>%n امتیاز</numerusform>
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
        <translatorcomment>&quot;امتیاز: ۲۳۰ امتیاز&quot; would repeat the word; &quot;نتیجه&quot; (result) does not.</translatorcomment>
        <translation>نتیجه: %1</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>a sentence of its own: %1 is the score, e.g. &quot;Score: 230 points&quot;</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The car leaves in under a second</source>
        <extracomment>the countdown before the car drives off, read by a screen reader</extracomment>
        <translation>ماشین کمتر از یک ثانیهٔ دیگر راه می‌افتد</translation>
    </message>
    <message numerus="yes">
        <source>The car leaves in %n second(s)</source>
        <extracomment>the countdown before the car drives off, read by a screen reader</extracomment>
        <translation>
            <numerusform>ماشین %n ثانیهٔ دیگر راه می‌افتد</numerusform>
        </translation>
    </message>
    <message>
        <source>Rank %1: %2, %3</source>
        <extracomment>a row of the top-ten table read by a screen reader, e.g. &quot;Rank 1: Racer, 230 points&quot;: %1 the rank, %2 the player&apos;s name, %3 the points</extracomment>
        <translation>رتبهٔ %1: %2، %3</translation>
    </message>
    <message>
        <source>no name</source>
        <extracomment>said for a top-ten row whose player left the name box empty</extracomment>
        <translation>بی‌نام</translation>
    </message>
    <message>
        <source>The road reaches the exit at %1 at once</source>
        <translation>جاده همان اول به مقصد در %1 می‌رسد</translation>
    </message>
    <message>
        <source>The road ends at once, facing %1 off the board</source>
        <translation>جاده همان اول تمام می‌شود و %1 از صفحه بیرون می‌رود</translation>
    </message>
    <message numerus="yes">
        <source>The road reaches the exit at %1 after %n tile(s)</source>
        <extracomment>%1 is a place (row 6, column 8); %n the road tiles on the way</extracomment>
        <translation>
            <numerusform>جاده بعد از %n کاشی به مقصد در %1 می‌رسد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The road runs %n tile(s), then loops back to %1</source>
        <extracomment>the road comes back into itself; the car would drive round and round</extracomment>
        <translation>
            <numerusform>جاده %n کاشی می‌رود و بعد دور می‌زند و به %1 برمی‌گردد</numerusform>
        </translation>
    </message>
    <message>
        <source>Slid %1; the empty place is here now</source>
        <extracomment>after the tile under the cursor slid; %1 is the way it moved (left, right, up, down)</extracomment>
        <translation>کاشی %1 جابه‌جا شد؛ حالا خانهٔ خالی اینجاست</translation>
    </message>
    <message>
        <source>Tent jumped to %1; the empty place is here now, at %2</source>
        <extracomment>the tent jumps into the empty place wherever it is</extracomment>
        <translation>چادر به %1 پرید؛ حالا خانهٔ خالی اینجاست، در %2</translation>
    </message>
    <message>
        <source>Cannot slide: not next to the empty place</source>
        <translation>جابه‌جا نمی‌شود: کنار خانهٔ خالی نیست</translation>
    </message>
    <message>
        <source>Cannot slide: the car is here</source>
        <translation>جابه‌جا نمی‌شود: ماشین اینجاست</translation>
    </message>
    <message>
        <source>Cannot slide: this is the empty place</source>
        <translation>جابه‌جا نمی‌شود: این خودِ خانهٔ خالی است</translation>
    </message>
    <message>
        <source>No game running; press N to start one</source>
        <extracomment>a key on the board while no game is being played</extracomment>
        <translation>بازی‌ای در جریان نیست؛ برای شروع N را بزن</translation>
    </message>
    <message>
        <source>Cannot turn a tent</source>
        <translation>چادر نمی‌چرخد</translation>
    </message>
    <message>
        <source>Cannot turn the empty place</source>
        <translation>خانهٔ خالی نمی‌چرخد</translation>
    </message>
    <message>
        <source>Cannot turn the exit</source>
        <translation>مقصد نمی‌چرخد</translation>
    </message>
    <message>
        <source>Exits: %1; countdown: %2 seconds</source>
        <extracomment>the difficulty panel: %1 the number of exits, %2 the countdown in seconds</extracomment>
        <translation>مقصدها: %1؛ شمارش معکوس: %2 ثانیه</translation>
    </message>
    <message>
        <source>The car is off</source>
        <extracomment>the countdown is over and the car drives onto the board</extracomment>
        <translation>ماشین راه افتاد</translation>
    </message>
    <message>
        <source>You won! %1 points, rank %2 in the top ten</source>
        <extracomment>%1 points, %2 the row the score took in the top ten</extracomment>
        <translation>بردی! %1 امتیاز، رتبهٔ %2 در ده نفر برتر</translation>
    </message>
    <message>
        <source>You won! %1 points, not in the top ten</source>
        <translation>بردی! %1 امتیاز، ولی به ده نفر برتر نرسید</translation>
    </message>
    <message>
        <source>You lost: the car ran into a tent at %1</source>
        <extracomment>%1 is the place of the tent the car ran into</extracomment>
        <translation>باختی: ماشین در %1 به چادر خورد</translation>
    </message>
    <message>
        <source>You lost: the car ran into the empty place at %1</source>
        <translation>باختی: ماشین در %1 به خانهٔ خالی رفت</translation>
    </message>
    <message>
        <source>You lost: %1 is closed to a car heading %2</source>
        <extracomment>%1 a place, %2 the way the car was heading (left, right, up, down)</extracomment>
        <translation>باختی: خانهٔ %1 به روی ماشینی که %2 می‌رود بسته است</translation>
    </message>
    <message>
        <source>You lost: the car left the board</source>
        <translation>باختی: ماشین از صفحه بیرون رفت</translation>
    </message>
    <message>
        <source>You lost: the car left the board at %1, heading %2</source>
        <extracomment>%1 the car&apos;s last place, %2 the way it left (left, right, up, down)</extracomment>
        <translation>باختی: ماشین در %1 %2 از صفحه بیرون رفت</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>باختی</translation>
    </message>
    <message>
        <source>Paused; press P to go on</source>
        <translation>مکث؛ برای ادامه P را بزن</translation>
    </message>
    <message>
        <source>Going on</source>
        <translation>ادامه می‌دهیم</translation>
    </message>
    <message>
        <source>Car waits at START</source>
        <translation>ماشین کنار تابلوی شروع منتظر است</translation>
    </message>
    <message>
        <source>Car waits at START; countdown %1</source>
        <extracomment>%1 seconds before the car leaves</extracomment>
        <translation>ماشین کنار تابلوی شروع منتظر است؛ شمارش معکوس: %1</translation>
    </message>
    <message>
        <source>Car at %1, heading %2</source>
        <extracomment>%1 a place, %2 the way the car drives (left, right, up, down)</extracomment>
        <translation>ماشین در %1، در حال رفتن %2</translation>
    </message>
    <message>
        <source>Car stopped off the board</source>
        <translation>ماشین بیرون از صفحه ایستاده</translation>
    </message>
    <message>
        <source>Car stopped at %1</source>
        <translation>ماشین در %1 ایستاده</translation>
    </message>
    <message>
        <source>No countdown: the car waits until you press G</source>
        <extracomment>the countdown label when there is no countdown, read by a screen reader</extracomment>
        <translation>بدون شمارش معکوس: ماشین منتظر می‌ماند تا G را بزنی</translation>
    </message>
    <message>
        <source>Exits: %1; no countdown</source>
        <extracomment>the difficulty panel: %1 the number of exits; the car waits until it is sent</extracomment>
        <translation>مقصدها: %1؛ بدون شمارش معکوس</translation>
    </message>
    <message>
        <source>You won! %1 points; untimed, so not for the top ten</source>
        <extracomment>%1 points; a game without countdown does not enter the top ten</extracomment>
        <translation>بردی! %1 امتیاز؛ بدون شمارش معکوس، پس به ده نفر برتر نمی‌رود</translation>
    </message>
    <message>
        <source>Game given up; press N for a new one</source>
        <extracomment>said when Escape gives up a game while the car drives</extracomment>
        <translation>از بازی کنار کشیدی؛ برای بازی تازه N را بزن</translation>
    </message>
    <message>
        <source>Game put away; press N for a new one</source>
        <extracomment>said when Escape puts a won or lost game away</extracomment>
        <translation>بازی جمع شد؛ برای بازی تازه N را بزن</translation>
    </message>
    <message>
        <source>The car has not left yet: press G to send it</source>
        <extracomment>said when Escape is pressed during the countdown, when a game cannot be given up yet</extracomment>
        <translation>ماشین هنوز راه نیفتاده: G را بزن تا راهش بیندازی</translation>
    </message>
    <message>
        <source>A game is on: Escape gives it up, or puts it away</source>
        <extracomment>said when F2 or N is pressed while a game, running or finished, covers START!</extracomment>
        <translation>بازی در جریان است: Escape آن را رها می‌کند یا جمعش می‌کند</translation>
    </message>
    <message>
        <source>Sound on</source>
        <extracomment>said when M or the sound switch silences the game&apos;s sounds, or brings them back</extracomment>
        <translation>صدا روشن</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>صدا خاموش</translation>
    </message>
    <message>
        <source>Blocked at once by the tent at %1</source>
        <extracomment>the road from the car or from START is blocked before its first tile</extracomment>
        <translation>جاده همان اول در %1 به چادر می‌خورد</translation>
    </message>
    <message>
        <source>Blocked at once by the empty place at %1</source>
        <translation>جاده همان اول در %1 به خانهٔ خالی می‌خورد</translation>
    </message>
    <message>
        <source>Blocked at once at %1: %2, closed to a car heading %3</source>
        <extracomment>%1 the blocking place, %2 the tile there (curve up left), %3 the way the road heads into it (left, right, up, down)</extracomment>
        <translation>جاده همان اول در %1 بسته است: %2، به روی ماشینی که %3 می‌رود بسته</translation>
    </message>
    <message numerus="yes">
        <source>Blocked by the tent at %1, after %n tile(s)</source>
        <extracomment>%1 the place of the tent that blocks the road; %n the road tiles before it</extracomment>
        <translation>
            <numerusform>جاده بعد از %n کاشی در %1 به چادر می‌خورد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blocked by the empty place at %1, after %n tile(s)</source>
        <translation>
            <numerusform>جاده بعد از %n کاشی در %1 به خانهٔ خالی می‌خورد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blocked at %1 after %n tile(s): %2, closed to a car heading %3</source>
        <extracomment>%1 the blocking place, %2 the tile there (curve up left), %3 the way the road heads into it (left, right, up, down); %n the road tiles before it</extracomment>
        <translation>
            <numerusform>جاده بعد از %n کاشی در %1 بسته است: %2، به روی ماشینی که %3 می‌رود بسته</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The road leaves the board at %1, heading %2, after %n tile(s)</source>
        <extracomment>%1 the last road place, %2 the way the road leaves the board (left, right, up, down)</extracomment>
        <translation>
            <numerusform>جاده بعد از %n کاشی در %1 %2 از صفحه بیرون می‌رود</numerusform>
        </translation>
    </message>
    <message>
        <source>then the road reaches the exit at %1</source>
        <translation>آن وقت جاده به مقصد در %1 می‌رسد</translation>
    </message>
    <message numerus="yes">
        <source>then the road runs %n tile(s) and stops at %1</source>
        <extracomment>after a move that would open the road: %n its tiles then, %1 where it then stops</extracomment>
        <translation>
            <numerusform>آن وقت جاده %n کاشی می‌رود و در %1 تمام می‌شود</numerusform>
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
        <translation>آن را یک بار با R بچرخان</translation>
    </message>
    <message>
        <source>Turn it twice with R</source>
        <translation>آن را دو بار با R بچرخان</translation>
    </message>
    <message>
        <source>Slide in the tile from %1: %2</source>
        <extracomment>advice: %1 the place of a tile next to the empty place, %2 that tile (curve up left)</extracomment>
        <translation>کاشی %1 را به اینجا بیاور: %2</translation>
    </message>
    <message>
        <source>Press the tent: it jumps to the empty place at %1</source>
        <extracomment>advice: %1 the empty place, wherever it is, into which the tent would jump</extracomment>
        <translation>روی چادر بزن: به خانهٔ خالی در %1 می‌پرد</translation>
    </message>
    <message>
        <source>then slide in the tile from %1: %2</source>
        <extracomment>advice after the tent&apos;s jump: %1 the place of a tile that could then slide into the tent&apos;s place, %2 that tile (curve up left)</extracomment>
        <translation>بعد کاشی %1 را به اینجا بیاور: %2</translation>
    </message>
    <message>
        <source>No tile next to it joins the road as it lies</source>
        <extracomment>advice on the empty place that blocks the road: no tile beside it would join the road</extracomment>
        <translation>هیچ کاشی کنارش، همان‌طور که هست، به جاده وصل نمی‌شود</translation>
    </message>
    <message>
        <source>Road reaches the exit at %1!</source>
        <extracomment>said after a move that changed the road: it now reaches the exit at %1</extracomment>
        <translation>جاده به مقصد در %1 رسید!</translation>
    </message>
    <message>
        <source>New game; the car waits until you press G</source>
        <translation>بازی تازه؛ ماشین منتظر می‌ماند تا G را بزنی</translation>
    </message>
    <message>
        <source>New game; the car leaves in %1 seconds</source>
        <translation>بازی تازه؛ ماشین %1 ثانیهٔ دیگر راه می‌افتد</translation>
    </message>
    <message>
        <source>Exit: %1</source>
        <extracomment>the one exit of a new game: %1 its place</extracomment>
        <translation>مقصد: %1</translation>
    </message>
    <message>
        <source>Exit %1: %2</source>
        <translation>مقصد %1: %2</translation>
    </message>
    <message>
        <source>. </source>
        <extracomment>between the sentences of one announcement</extracomment>
        <translation>. </translation>
    </message>
    <message>
        <source>Turn it back with %1</source>
        <translation>آن را با %1 برگردان</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <extracomment>the countdown before the car leaves, said at 10 and 5 seconds and in its last three</extracomment>
        <translation>
            <numerusform>%n ثانیه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) to the exit at %1</source>
        <extracomment>terse speech, W: %n road tiles up to the exit at %1 (&quot;2 8&quot;)</extracomment>
        <translation>
            <numerusform>%n کاشی تا مقصد %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), tent at %1</source>
        <extracomment>terse speech, W: %n road tiles, then the tent at %1 (&quot;2 6&quot;) blocks the road</extracomment>
        <translation>
            <numerusform>%n کاشی، چادر در %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), empty place at %1</source>
        <translation>
            <numerusform>%n کاشی، خانهٔ خالی در %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), blocked at %1: %2, heading %3</source>
        <extracomment>terse speech, W: %n road tiles, then %1 (&quot;2 6&quot;) blocks it: %2 its tile&apos;s open sides (&quot;up left&quot;), %3 the way the road heads into it (left, right, up, down)</extracomment>
        <translation>
            <numerusform>%n کاشی، در %1 بسته: %2، رفتن %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Leaves the board at once, heading %1</source>
        <extracomment>terse speech, W: the road leaves the board before its first tile, heading %1</extracomment>
        <translation>همان اول %1 از صفحه بیرون می‌رود</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), leaves the board at %1, heading %2</source>
        <extracomment>terse speech, W: %n road tiles, the last at %1 (&quot;5 1&quot;), from where the road leaves the board heading %2 (left, right, up, down)</extracomment>
        <translation>
            <numerusform>%n کاشی، در %1 %2 از صفحه بیرون می‌رود</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), loops back to %1</source>
        <translation>
            <numerusform>%n کاشی، دور می‌زند و به %1 برمی‌گردد</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn once</source>
        <extracomment>terse advice on the tile just named: turn it once with R, twice, or back with %1 (Shift+R)</extracomment>
        <translation>یک بار بچرخان</translation>
    </message>
    <message>
        <source>Turn twice</source>
        <translation>دو بار بچرخان</translation>
    </message>
    <message>
        <source>Turn back with %1</source>
        <translation>با %1 برگردان</translation>
    </message>
    <message>
        <source>Slide in %1: %2</source>
        <extracomment>terse advice: slide in the tile from %1 (&quot;3 4&quot;), %2 its open sides (&quot;down left&quot;)</extracomment>
        <translation>کاشی %1 را بیاور: %2</translation>
    </message>
    <message>
        <source>Tent to %1</source>
        <extracomment>terse advice: press the tent, which jumps to the empty place at %1 (&quot;3 4&quot;)</extracomment>
        <translation>چادر به %1</translation>
    </message>
    <message>
        <source>%1, then slide in %2: %3</source>
        <extracomment>terse advice after the tent&apos;s jump: %1 the tent&apos;s advice, then slide in the tile from %2 (&quot;3 4&quot;), %3 its open sides</extracomment>
        <translation>%1، بعد کاشی %2 را بیاور: %3</translation>
    </message>
    <message>
        <source>Exit %1 reached!</source>
        <extracomment>terse speech after a move: the road now reaches the exit at %1 (&quot;1 8&quot;)</extracomment>
        <translatorcomment>Without the subject جاده: the direction said before it and these five words fit the seven-word budget of a move.</translatorcomment>
        <translation>به مقصد %1 رسید!</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), leaves %1</source>
        <extracomment>terse speech after a move: %n road tiles, the last at %1 (&quot;5 1&quot;), from where the road leaves the board</extracomment>
        <translation>
            <numerusform>%n کاشی، بیرون %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Road now %n tile(s); leaves the board at %1, heading %2</source>
        <extracomment>said after a move that changed the road: %n its tiles now, %1 its last place, %2 the way it leaves the board there (left, right, up, down)</extracomment>
        <translation>
            <numerusform>جاده حالا %n کاشی است؛ در %1 %2 از صفحه بیرون می‌رود</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), loops %1</source>
        <translation>
            <numerusform>%n کاشی، حلقه %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Road now %n tile(s); loops back to %1</source>
        <extracomment>said after a move that changed the road: it runs %n tiles, then comes back into itself at %1</extracomment>
        <translation>
            <numerusform>جاده حالا %n کاشی است؛ دور می‌زند و به %1 برمی‌گردد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), blocked %1</source>
        <extracomment>terse speech after a move: %n road tiles, then the place %1 (&quot;5 1&quot;) that the road cannot enter (a tent, the empty place or a closed side)</extracomment>
        <translation>
            <numerusform>%n کاشی، بسته %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Road now %n tile(s); blocked at %1</source>
        <extracomment>said after a move that changed the road: %n its tiles now, %1 the place it cannot enter (a tent, the empty place or a closed side)</extracomment>
        <translation>
            <numerusform>جاده حالا %n کاشی است؛ در %1 بسته است</numerusform>
        </translation>
    </message>
    <message>
        <source>Slid %1</source>
        <extracomment>terse speech after the tile under the cursor slid; %1 the way it moved</extracomment>
        <translatorcomment>The direction alone: each direction (به چپ، به بالا...) is already two words.</translatorcomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>Tent jumped</source>
        <extracomment>terse speech: the tent under the cursor jumped into the empty place, which is now under the cursor</extracomment>
        <translation>چادر پرید</translation>
    </message>
    <message>
        <source>Not beside the empty place</source>
        <extracomment>terse speech: the tile under the cursor cannot slide, as it is not beside the empty place</extracomment>
        <translation>کنار خانهٔ خالی نیست</translation>
    </message>
    <message>
        <source>New game, untimed</source>
        <extracomment>terse speech: a new game whose car waits until the player sends it</extracomment>
        <translation>بازی تازه، بدون شمارش معکوس</translation>
    </message>
    <message>
        <source>New game, %1 seconds</source>
        <translation>بازی تازه، %1 ثانیه</translation>
    </message>
    <message>
        <source>Exits: %1</source>
        <extracomment>terse speech: the exits of a new game, nearest the road&apos;s end first: %1 their places (&quot;1 8; 3 8&quot;)</extracomment>
        <translation>مقصدها: %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>؛ </translation>
    </message>
    <message>
        <source>Empty: %1</source>
        <extracomment>terse speech: where the empty place of a new game is, %1 (&quot;2 4&quot;)</extracomment>
        <translation>خانهٔ خالی: %1</translation>
    </message>
    <message>
        <source>The empty place is at %1</source>
        <extracomment>where the empty place of a new game is: %1 its place (row 2, column 4)</extracomment>
        <translation>خانهٔ خالی در %1 است</translation>
    </message>
    <message>
        <source>No row %1: rows 1 to 6</source>
        <extracomment>the player typed a row number that the board does not have; %1 is it, and the board&apos;s rows are numbered 1 to 6</extracomment>
        <translatorcomment>The limits are written as words: Persian texts write no digits of their own.</translatorcomment>
        <translation>ردیف %1 نداریم: ردیف‌ها از یک تا شش</translation>
    </message>
    <message>
        <source>No column %1: columns 1 to 8</source>
        <extracomment>the player typed a row, then a column number that the board does not have; %1 is it</extracomment>
        <translation>ستون %1 نداریم: ستون‌ها از یک تا هشت</translation>
    </message>
    <message>
        <source>longer countdown, now no countdown</source>
        <extracomment>the button that lengthens the countdown, which is now off: the car waits until it is sent</extracomment>
        <translation>شمارش معکوس طولانی‌تر، حالا بدون شمارش معکوس</translation>
    </message>
    <message>
        <source>shorter countdown, now no countdown</source>
        <translation>شمارش معکوس کوتاه‌تر، حالا بدون شمارش معکوس</translation>
    </message>
    <message numerus="yes">
        <source>longer countdown, now %n second(s)</source>
        <extracomment>the button that lengthens the countdown; %n the countdown it now shows</extracomment>
        <translation>
            <numerusform>شمارش معکوس طولانی‌تر، حالا %n ثانیه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shorter countdown, now %n second(s)</source>
        <extracomment>the button that shortens the countdown; %n the countdown it now shows</extracomment>
        <translation>
            <numerusform>شمارش معکوس کوتاه‌تر، حالا %n ثانیه</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TopTen</name>
    <message>
        <source>You failed to make it to the Top Ten</source>
        <extracomment>shown under the banner after a win whose points are too few for the top-ten table</extracomment>
        <translation>به ده نفر برتر نرسیدی</translation>
    </message>
    <message>
        <source>Your points is ranked #%1 in the Top Ten</source>
        <extracomment>shown under the banner after a win that enters the top-ten table; %1 is the rank, 1 to 10</extracomment>
        <translation>امتیازت در ده نفر برتر رتبهٔ %1 است</translation>
    </message>
    <message>
        <source>No countdown, so no place in the Top Ten</source>
        <extracomment>shown under the banner after a win without countdown</extracomment>
        <translation>بدون شمارش معکوس، جایی در ده نفر برتر نیست</translation>
    </message>
</context>
<context>
    <name>UntimedTable</name>
    <message>
        <source>no name</source>
        <extracomment>in the table of wins without countdown, for a player who typed no name</extracomment>
        <translation>بی‌نام</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <extracomment>a row of the table of wins without countdown: %1 the row&apos;s number, %2 the player&apos;s name, %3 the moves they made (&quot;8 moves&quot;)</extracomment>
        <translation>%1. %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n حرکت</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, fewest %2</source>
        <extracomment>a row of the table of wins without countdown, continued: %1 the row so far, %2 the fewest moves the board could have been won in</extracomment>
        <translation>%1، کمترین %2</translation>
    </message>
    <message>
        <source>Too many moves for the table without countdown</source>
        <extracomment>said after a win without countdown that took too many moves for its table</extracomment>
        <translation>حرکت‌هایت برای جدول بدون شمارش معکوس زیاد بود</translation>
    </message>
    <message>
        <source>Row %1 in the table without countdown</source>
        <extracomment>said after a win without countdown: %1 the row it took in their table, 1 to 10</extracomment>
        <translation>رتبهٔ %1 در جدول بدون شمارش معکوس</translation>
    </message>
</context>
</TS>
