<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Roadshift</source>
        <extracomment>the about box&apos;s title; keep the game&apos;s name Roadshift as it is</extracomment>
        <translation>Despre Roadshift</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>the about box&apos;s first tab, which shows the game&apos;s picture</extracomment>
        <translation>Despre</translation>
    </message>
    <message>
        <source>Stats</source>
        <extracomment>the about box&apos;s second tab, with the numbers of games played, won and lost</extracomment>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>This game (accumulative)</source>
        <extracomment>a heading in the statistics: the numbers below count every game since the first start</extracomment>
        <translatorcomment>&quot;Cumulat&quot; is an office word; &quot;all games so far&quot; says the same to a family.</translatorcomment>
        <translation>Toate jocurile de până acum</translation>
    </message>
    <message>
        <source>Number of times you opened this game </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>De câte ori ai pornit jocul </translation>
    </message>
    <message>
        <source>Total number of games played until now </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>Jocuri jucate în total </translation>
    </message>
    <message>
        <source>Total number of blocks the car pass through </source>
        <extracomment>a caption in the statistics, right-aligned beside its number: how many road tiles the car has driven over; keep the closing space</extracomment>
        <translatorcomment>The English slip (&quot;pass&quot;) is not copied.</translatorcomment>
        <translation>Piese prin care a trecut mașina </translation>
    </message>
    <message>
        <source>This session</source>
        <extracomment>a heading in the statistics: the numbers below count the games since the game was started</extracomment>
        <translatorcomment>&quot;Sesiune&quot; is an office word; &quot;since you started the game&quot; says what the numbers count.</translatorcomment>
        <translation>De când ai pornit jocul</translation>
    </message>
    <message>
        <source>Number of games won </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>Jocuri câștigate </translation>
    </message>
    <message>
        <source>Number of games lost </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>Jocuri pierdute </translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>the button that closes the about box</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <source>No countdown</source>
        <extracomment>the about box&apos;s third tab: the table of wins without countdown, ranked by moves</extracomment>
        <translation>Fără numărătoare inversă</translation>
    </message>
    <message>
        <source>Wins without countdown, fewest moves first</source>
        <extracomment>the heading of the table of wins without countdown: fewest moves first, each with the fewest moves its board could have been won in</extracomment>
        <translation>Victorii fără numărătoare inversă, după numărul de mutări</translation>
    </message>
    <message>
        <source>No win without countdown yet</source>
        <extracomment>the table of wins without countdown while it has none</extracomment>
        <translation>Încă nicio victorie fără numărătoare inversă</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Speech brief</source>
        <extracomment>the game now speaks only events and answers, in short sentences, without the countdown&apos;s seconds</extracomment>
        <translatorcomment>&quot;Anunțuri&quot; (announcements) is the one word for the game&apos;s speech, here and in the help&apos;s keys paragraph.</translatorcomment>
        <translation>Anunțuri scurte</translation>
    </message>
    <message>
        <source>Speech silent</source>
        <extracomment>the game&apos;s own announcements are off; the screen reader still reads the places</extracomment>
        <translation>Anunțuri oprite</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>Anunțuri complete</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <extracomment>the game now speaks in short sentences, for a player who knows the game</extracomment>
        <translation>Anunțuri concise</translation>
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
        <translation>Roadshift, un joc de logică: glisează și rotește piese de drum ca să duci
o mașină care merge singură la una dintre ieșiri.</translation>
    </message>
    <message>
        <source>Show this help and leave.</source>
        <extracomment>what --help does, in the list of options</extracomment>
        <translation>Arată acest ajutor și închide.</translation>
    </message>
    <message>
        <source>Show the version and leave.</source>
        <extracomment>what --version does, in the list of options</extracomment>
        <translation>Arată versiunea și închide.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word on the command line that is no option</extracomment>
        <translation>Argument neașteptat „%1”.</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.
</source>
        <extracomment>%1 is the program&apos;s name, %2 says what was wrong with the command line</extracomment>
        <translation>%1: %2 Încearcă „%1 --help”.
</translation>
    </message>
    <message>
        <source>roadshift: the answer could not be written: %1</source>
        <extracomment>on standard error when --help or --version could not print; %1 is the system&apos;s reason</extracomment>
        <translation>roadshift: răspunsul nu a putut fi scris: %1</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option given without the value it needs, e.g. -platform</extracomment>
        <translation>Lipsește valoarea după „%1”.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
</source>
        <extracomment>%1 is the program&apos;s name; &quot;[options]&quot; stands for the options listed below</extracomment>
        <translation>Utilizare: %1 [opțiuni]
</translation>
    </message>
    <message>
        <source>Without options the game starts. The options every Qt program takes,
such as -platform, -style and -reverse, are passed on to Qt.
</source>
        <translation>Fără opțiuni, jocul pornește. Opțiunile pe care le primește orice program Qt,
cum ar fi -platform, -style și -reverse, sunt transmise lui Qt.
</translation>
    </message>
</context>
<context>
    <name>FewestMoves</name>
    <message numerus="yes">
        <source>This board could be won in %n move(s)</source>
        <extracomment>after a game, under the banner and spoken: the fewest moves (slides, tent jumps and quarter turns) that would have won the board as it was dealt</extracomment>
        <translation>
            <numerusform>Această tablă putea fi câștigată din %n mutare</numerusform>
            <numerusform>Această tablă putea fi câștigată din %n mutări</numerusform>
            <numerusform>Această tablă putea fi câștigată din %n de mutări</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This board cannot be won in %n move(s) or fewer</source>
        <extracomment>after a game: the search found no win of %n moves or fewer on this board</extracomment>
        <translation>
            <numerusform>Această tablă nu poate fi câștigată din cel mult %n mutare</numerusform>
            <numerusform>Această tablă nu poate fi câștigată din cel mult %n mutări</numerusform>
            <numerusform>Această tablă nu poate fi câștigată din cel mult %n de mutări</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Winning this board takes at least %n move(s)</source>
        <extracomment>after a game: the search stopped before it found a win; every win takes %n moves or more</extracomment>
        <translation>
            <numerusform>Ca să câștigi această tablă, e nevoie de cel puțin %n mutare</numerusform>
            <numerusform>Ca să câștigi această tablă, e nevoie de cel puțin %n mutări</numerusform>
            <numerusform>Ca să câștigi această tablă, e nevoie de cel puțin %n de mutări</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you used %n</source>
        <extracomment>after a won game, following the sentence on the fewest moves: the moves the player made</extracomment>
        <translation>
            <numerusform>tu ai folosit %n</numerusform>
            <numerusform>tu ai folosit %n</numerusform>
            <numerusform>tu ai folosit %n</numerusform>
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
        <translation>Rotește %1 o dată</translation>
    </message>
    <message>
        <source>Turn %1 twice</source>
        <translation>Rotește %1 de două ori</translation>
    </message>
    <message>
        <source>Turn %1 back with %2</source>
        <translation>Rotește %1 înapoi cu %2</translation>
    </message>
    <message>
        <source>Turn the tile at %1 once with R</source>
        <extracomment>W&apos;s advice on a tile other than the one W has just named; %1 its place</extracomment>
        <translation>Rotește piesa de la %1 o dată cu R</translation>
    </message>
    <message>
        <source>Turn the tile at %1 twice with R</source>
        <extracomment>W&apos;s advice on a tile other than the one W has just named; %1 its place</extracomment>
        <translation>Rotește piesa de la %1 de două ori cu R</translation>
    </message>
    <message>
        <source>Turn the tile at %1 back with %2</source>
        <extracomment>W&apos;s advice on a tile other than the one W has just named; %1 its place, %2 the key combination Shift+R, named by Qt in the player&apos;s language</extracomment>
        <translation>Rotește piesa de la %1 înapoi cu %2</translation>
    </message>
    <message>
        <source>Tent %1 to %2</source>
        <extracomment>terse speech, W&apos;s advice: press the tent at %1 (&quot;3 4&quot;); it jumps to the empty place at %2</extracomment>
        <translation>Cortul %1 la %2</translation>
    </message>
    <message>
        <source>Press the tent at %1: it jumps to the empty place at %2</source>
        <extracomment>W&apos;s advice on a tent other than the one W has just named: %1 its place, %2 the empty place, wherever it is, into which it would jump</extracomment>
        <translation>Apasă pe cortul de la %1: sare în locul gol de la %2</translation>
    </message>
    <message numerus="yes">
        <source>Win in %n</source>
        <extracomment>terse speech, after W&apos;s advice: the fewest moves to a win from here</extracomment>
        <translation>
            <numerusform>Câștigi din %n</numerusform>
            <numerusform>Câștigi din %n</numerusform>
            <numerusform>Câștigi din %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A win in %n move(s)</source>
        <extracomment>after W&apos;s advice: the fewest moves from the board as it is to a win, that move included</extracomment>
        <translation>
            <numerusform>Victorie din %n mutare</numerusform>
            <numerusform>Victorie din %n mutări</numerusform>
            <numerusform>Victorie din %n de mutări</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 back</source>
        <extracomment>terse W&apos;s plan: turn the tile at %1 (&quot;2 6&quot;) back once, with Shift+R</extracomment>
        <translation>%1 înapoi</translation>
    </message>
    <message>
        <source>%1 twice</source>
        <extracomment>terse W&apos;s plan: turn the tile at %1 (&quot;2 6&quot;) twice with R</extracomment>
        <translatorcomment>„de două ori” would take three words: „dublu” is one</translatorcomment>
        <translation>%1 dublu</translation>
    </message>
    <message>
        <source>%1 once</source>
        <extracomment>terse W&apos;s plan: turn the tile at %1 (&quot;2 6&quot;) once with R</extracomment>
        <translatorcomment>„o dată” would take two words; the bare verb means one turn</translatorcomment>
        <translation>rotește %1</translation>
    </message>
    <message>
        <source>slide %1</source>
        <extracomment>terse W&apos;s plan: slide the tile at %1 (&quot;3 4&quot;) into the empty place next to it</extracomment>
        <translation>glisează %1</translation>
    </message>
    <message>
        <source>tent %1</source>
        <extracomment>terse W&apos;s plan: press the tent at %1 (&quot;3 4&quot;), which jumps to the empty place</extracomment>
        <translation>cortul %1</translation>
    </message>
    <message>
        <source>then W</source>
        <extracomment>terse W&apos;s plan, after its first six steps: press W again for the rest</extracomment>
        <translation>apoi W</translation>
    </message>
    <message numerus="yes">
        <source>Win in %n: %1</source>
        <extracomment>terse W: %n the moves a shortest win takes from here, %1 its steps one after the other (&quot;1 2 back; 2 2 once; slide 3 4&quot;)</extracomment>
        <translation>
            <numerusform>Câștigi din %n: %1</numerusform>
            <numerusform>Câștigi din %n: %1</numerusform>
            <numerusform>Câștigi din %n: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>roadshift: no installed font shows %1 (fonts-noto-cjk has it); playing in English
</source>
        <translation>roadshift: niciun font instalat nu afișează %1 (fonts-noto-cjk îl are); jocul continuă în engleză
</translation>
    </message>
</context>
<context>
    <name>HelpBox</name>
    <message>
        <source>How to play</source>
        <extracomment>the title of the box with the rules of the game</extracomment>
        <translation>Cum se joacă</translation>
    </message>
    <message>
        <source>Objective</source>
        <extracomment>a heading in the rules: what the game is about</extracomment>
        <translation>Scopul jocului</translation>
    </message>
    <message>
        <source>When the countdown reaches zero, your car will start moving. You must set a proper path for the car to move around. For each tile of road it pass through, you will gain 10 points.</source>
        <extracomment>in the rules, beside a picture of the countdown; its room holds about a third more than the English, no more</extracomment>
        <translation>Când numărătoarea inversă ajunge la zero, mașina ta pornește. Pune-i în față un drum potrivit. Pentru fiecare piesă de drum prin care trece, primești 10&#xa0;puncte.</translation>
    </message>
    <message>
        <source>You will win the game if you successfully guided the car to reach the &quot;exit point&quot;.</source>
        <extracomment>in the rules, beside a picture of an exit</extracomment>
        <translation>Câștigi dacă duci mașina până la o „ieșire”.</translation>
    </message>
    <message>
        <source>How to play?</source>
        <extracomment>a heading in the rules, over the mouse buttons&apos; use</extracomment>
        <translatorcomment>&quot;Cum se joacă?&quot; would repeat the box&apos;s title; &quot;Comenzi&quot; (controls) names what follows.</translatorcomment>
        <translation>Comenzi</translation>
    </message>
    <message>
        <source>Use LEFT MOUSE BUTTON to shift the road into the blank tile.</source>
        <extracomment>in the rules: a left click on a tile beside the empty place slides it there; its room holds about a third more than the English, no more</extracomment>
        <translation>Cu BUTONUL STÂNG al mouse-ului glisezi piesa în locul gol.</translation>
    </message>
    <message>
        <source>Use RIGHT MOUSE BUTTON to rotate the road clockwise.</source>
        <extracomment>in the rules: a right click on a tile turns it a quarter turn</extracomment>
        <translation>Cu BUTONUL DREPT al mouse-ului rotești piesa în sensul acelor de ceasornic.</translation>
    </message>
    <message>
        <source>Get the idea?</source>
        <extracomment>the last heading in the rules: have you understood?</extracomment>
        <translation>Ai prins ideea?</translation>
    </message>
    <message>
        <source>I know you&apos;re a smart fellow! Enjoy! ^_^</source>
        <extracomment>the rules&apos; friendly last words with a smiling face ^_^; translate in spirit</extracomment>
        <translatorcomment>&quot;O minte isteață&quot; (a bright mind) is friendly praise for a child or a grown-up alike, with no gender.</translatorcomment>
        <translation>Știu că ești o minte isteață! Distracție plăcută!&#xa0;^_^</translation>
    </message>
    <message>
        <source>OK! Got it!</source>
        <extracomment>the button that closes the rules: I have understood</extracomment>
        <translation>OK! Am priceput!</translation>
    </message>
    <message>
        <source>M turns the sounds off and on.</source>
        <extracomment>follows the keys paragraph; the speaker button left of the board does the same</extracomment>
        <translation>M oprește și pornește sunetele.</translation>
    </message>
    <message>
        <source>%1 turns the tile back. B goes to the place that stops the road; X again goes on to the next exit.</source>
        <extracomment>follows the keys paragraph; %1 is the key combination Shift+R, named by Qt in the player&apos;s language</extracomment>
        <translation>%1 rotește piesa înapoi. B duce la locul unde se oprește drumul; X apăsat din nou trece la ieșirea următoare.</translation>
    </message>
    <message>
        <source>Two digits go to a place: first its row, then its column.</source>
        <extracomment>follows the keys paragraph: two digit keys typed one after the other</extracomment>
        <translation>Două cifre te duc la un loc: întâi rândul, apoi coloana.</translation>
    </message>
    <message>
        <source>W also names what blocks the road and the first move of a shortest win. A road piece is named by its open sides, in the order up, right, down, left.</source>
        <extracomment>follows the keys paragraph</extracomment>
        <translation>W spune și ce blochează drumul și prima mutare a celei mai scurte căi spre victorie. O piesă de drum se numește după laturile ei deschise, în ordinea sus, dreapta, jos, stânga.</translation>
    </message>
    <message>
        <source>Wins without countdown have a table of their own in About Game, fewest moves first.</source>
        <extracomment>follows the keys paragraph: where wins of games without countdown are ranked</extracomment>
        <translatorcomment>The table of wins without countdown is &quot;clasamentul fără numărătoare inversă&quot; throughout (heading, help, spoken rank).</translatorcomment>
        <translation>Victoriile fără numărătoare inversă au clasamentul lor în „Despre joc”, de la cele mai puține mutări.</translation>
    </message>
    <message>
        <source>Keys: the arrows move over the board and read each place. %1 slides the tile, or makes the tent jump. R turns the tile. W tells where the road leads. C tells where the car is. %2 with an arrow reads the whole row or column. %3 goes to the car, E to the empty place, X to the nearest exit. G sends the car off now. P pauses. N or F2 starts a game. %4 puts the banner away. V sets the speech full, terse, brief or silent. %5 moves between the board and the buttons. F1 is this help; %6 leaves.</source>
        <extracomment>the keys: %1 Space, %2 Shift, %3 Home, %4 Escape, %5 Tab, %6 Ctrl+Q, each named by Qt in the player&apos;s language (&quot;Leertaste&quot;, &quot;Umschalt&quot;, &quot;Pos1&quot;, &quot;Esc&quot;, &quot;Tab&quot;, &quot;Strg+Q&quot;)</extracomment>
        <translatorcomment>Romanian keyboards print the English key names (Space, Shift, Home, Esc, Tab, Ctrl), which Qt gives here.</translatorcomment>
        <translation>Taste: săgețile te mută pe tablă și citesc fiecare loc. %1 glisează piesa sau face cortul să sară. R rotește piesa. W spune unde duce drumul. C spune unde e mașina. %2 cu o săgeată citește tot rândul sau toată coloana. %3 duce la mașină, E la locul gol, X la cea mai apropiată ieșire. G trimite mașina la drum imediat. P pune pauză. N sau F2 pornește un joc. %4 ascunde bannerul. V pune anunțurile pe complete, concise, scurte sau oprite. %5 trece de la tablă la butoane și înapoi. F1 e acest ajutor; %6 închide jocul.</translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>THE END!</source>
        <extracomment>lettered in capitals on every exit tile (a square of 60 px), on one or two lines split at the first space; keep it as short as the English</extracomment>
        <translatorcomment>The tiles carry the texts&apos; word for the goal, ieșire (exit), so that a player meets one word for it; IE- / ȘIRE! splits it at its syllable over the tile&apos;s two lines, as the English splits at its space.</translatorcomment>
        <translation>IE- ȘIRE!</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>lettered on the small sign beside the board where the car starts; one short word</extracomment>
        <translation>START</translation>
    </message>
    <message>
        <source>Pts</source>
        <extracomment>lettered after the score&apos;s big digits: a short form of &quot;points&quot;, at most 3 letters</extracomment>
        <translation>pct</translation>
    </message>
    <message>
        <source>CLICK TO PLAY!</source>
        <extracomment>lettered in big capitals on the banner under the board before a game</extracomment>
        <translatorcomment>&quot;Come and play!&quot;; &quot;CLICK ȘI JOACĂ!&quot; would be the closer words, but a banner line with both a comma below (Ș) and a mark above (Ă) is drawn too small to read.</translatorcomment>
        <translation>HAI LA JOACĂ!</translation>
    </message>
    <message>
        <source>SORRY! YOU LOST!</source>
        <extracomment>lettered in big capitals on the banner when the car has left the road</extracomment>
        <translation>PĂCAT! AI PIERDUT!</translation>
    </message>
    <message>
        <source>CONGRATS! YOU WON!</source>
        <extracomment>lettered in big dancing capitals on the banner when the car has reached an exit</extracomment>
        <translatorcomment>&quot;You made it!&quot;; &quot;AI CÂȘTIGAT!&quot; holds both a comma below (Ș) and a mark above (Â), which the banner draws too small to read.</translatorcomment>
        <translation>BRAVO! AI REUȘIT!</translation>
    </message>
    <message>
        <source>GOOD LUCK!</source>
        <extracomment>lettered in big rainbow capitals on the banner while a game runs</extracomment>
        <translation>SUCCES!</translation>
    </message>
    <message>
        <source>...YOU NEED LOTS OF &apos;EM</source>
        <extracomment>the small line under &quot;GOOD LUCK!&quot;: a friendly joke, you will need lots of luck; translate in spirit, in capitals, short</extracomment>
        <translatorcomment>Joke in spirit: &quot;good luck ... lots and lots of it&quot;; shorter than the English.</translatorcomment>
        <translation>...MULT, MULT NOROC</translation>
    </message>
    <message>
        <source>Left-Click on the tile to move it from point A to point B</source>
        <extracomment>caption under the rules&apos; first picture: a tile slides into the empty place next to it, from A to B; three short lines at most</extracomment>
        <translation>Click stânga pe piesă o mută din punctul A în punctul B</translation>
    </message>
    <message>
        <source>Right-click on the tile to rotate it clockwise</source>
        <extracomment>caption under the rules&apos; second picture; three short lines at most</extracomment>
        <translation>Click dreapta pe piesă o rotește în sensul acelor de ceasornic</translation>
    </message>
    <message>
        <source>Guide the moving car from START until THE END!</source>
        <extracomment>caption under the rules&apos; third picture; START and THE END! name the sign and the exit tiles, write them as lettered there; three short lines at most</extracomment>
        <translatorcomment>START and IEȘIRE as lettered on the sign and the exit tiles.</translatorcomment>
        <translation>Condu mașina de la START până la IEȘIRE!</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <extracomment>lettered in big capitals on the cover over the board while the game is paused</extracomment>
        <translation>PAUZĂ</translation>
    </message>
    <message>
        <source>press P to play on</source>
        <extracomment>the smaller line under &quot;PAUSED&quot;; P is the key, keep it as P</extracomment>
        <translation>apasă P ca să continui</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>board</source>
        <extracomment>the name a screen reader gives the board of tiles, which the arrow keys move over</extracomment>
        <translation>tabla de joc</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>the name a screen reader gives the cover over the board while the game is paused</extracomment>
        <translation>pauză</translation>
    </message>
    <message>
        <source>Roadshift v%1</source>
        <extracomment>the window&apos;s title: keep the game&apos;s name Roadshift as it is; %1 is the version, e.g. 1.00</extracomment>
        <translation>Roadshift v%1</translation>
    </message>
    <message>
        <source>START!</source>
        <extracomment>the red word to click under the board that starts a game; very short (about 7 letters)</extracomment>
        <translation>START!</translation>
    </message>
    <message>
        <source>About Game</source>
        <extracomment>a button that opens the about box with the statistics</extracomment>
        <translation>Despre joc</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>a button that opens the rules of the game</extracomment>
        <translation>Cum se joacă</translation>
    </message>
    <message>
        <source>Exit game</source>
        <extracomment>a button that closes the game</extracomment>
        <translatorcomment>Not &quot;Ieșire&quot;, which is the game&apos;s word for an exit.</translatorcomment>
        <translation>Închide jocul</translation>
    </message>
    <message>
        <source>Number of exitpoint</source>
        <extracomment>the heading over the number of exits on the board, 1 to 4</extracomment>
        <translation>Număr de ieșiri</translation>
    </message>
    <message>
        <source>More exit points means more chance of winning the game!</source>
        <extracomment>the tooltip of the heading over the number of exits</extracomment>
        <translation>Mai multe ieșiri înseamnă mai multe șanse de câștig!</translation>
    </message>
    <message>
        <source>difficult</source>
        <extracomment>a placeholder under the number of exits, replaced by a difficulty name at once
----------
a placeholder under the countdown, replaced by a joke at once</extracomment>
        <translation>greu</translation>
    </message>
    <message>
        <source>Car move after...</source>
        <extracomment>the heading over the countdown: how many seconds pass before the car drives off</extracomment>
        <translation>Mașina pleacă în...</translation>
    </message>
    <message>
        <source>Enuff time for you to think ahead and built the path?</source>
        <extracomment>the countdown&apos;s tooltip, playfully misspelt (&quot;enough&quot;, &quot;build&quot;); a joke, translate in spirit</extracomment>
        <translatorcomment>The English misspells on purpose (&quot;Enuff&quot;, &quot;built&quot;); the Romanian plays the same way with a drawn-out &quot;Destuuul&quot; and the spoken &quot;drumu&apos;&quot;, which read as playful, not as the translator&apos;s mistakes.</translatorcomment>
        <translation>Destuuul timp să te gândești dinainte și să construiești drumu&apos;?</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>short for seconds, beside the countdown&apos;s number; at most 3 letters</extracomment>
        <translation>sec</translation>
    </message>
    <message>
        <source>Your name here</source>
        <extracomment>the heading over the box where the player types a name for the top-ten table</extracomment>
        <translation>Numele tău aici</translation>
    </message>
    <message>
        <source>This name may get into the TOP TEN!</source>
        <extracomment>the name box&apos;s tooltip; TOP TEN is the table of the best scores</extracomment>
        <translation>Numele acesta poate intra în top 10!</translation>
    </message>
    <message>
        <source>Your Name</source>
        <extracomment>the name box&apos;s first text, which enters the top-ten table if the player does not change it; at most 14 characters</extracomment>
        <translation>Numele tău</translation>
    </message>
    <message>
        <source>TOP</source>
        <extracomment>the first word of the top-ten table&apos;s heading &quot;TOP TEN&quot;, on its own line; very short</extracomment>
        <translatorcomment>&quot;Top 10&quot; is how Romanian players name such a table.</translatorcomment>
        <translation>TOP</translation>
    </message>
    <message>
        <source>TEN</source>
        <extracomment>the second word of the top-ten table&apos;s heading &quot;TOP TEN&quot;, on its own line; very short</extracomment>
        <translatorcomment>&quot;Top 10&quot; is how Romanian players name such a table.</translatorcomment>
        <translation>10</translation>
    </message>
    <message>
        <source>fewer exits</source>
        <extracomment>the name a screen reader gives the &quot;&lt;&quot; button beside the number of exits</extracomment>
        <translation>mai puține ieșiri</translation>
    </message>
    <message>
        <source>more exits</source>
        <extracomment>the name a screen reader gives the &quot;&gt;&quot; button beside the number of exits</extracomment>
        <translation>mai multe ieșiri</translation>
    </message>
    <message>
        <source>car</source>
        <extracomment>the name a screen reader gives the little car on the board</extracomment>
        <translation>mașină</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>the sound switch&apos;s name for a screen reader and its tooltip</extracomment>
        <translation>Sunet</translation>
    </message>
    <message>
        <source>Sound is on: click or press M to silence it</source>
        <translation>Sunetul e pornit: dă click sau apasă M ca să-l oprești</translation>
    </message>
    <message>
        <source>Sound is off: click or press M to hear it</source>
        <translation>Sunetul e oprit: dă click sau apasă M ca să-l auzi</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message>
        <source>tent</source>
        <extracomment>the obstacle tile, drawn as a tent on grass; it jumps into the empty place</extracomment>
        <translation>cort</translation>
    </message>
    <message>
        <source>START sign</source>
        <translatorcomment>Spoken texts write &quot;start&quot; in small letters: a synthesizer spells out a word in capitals.</translatorcomment>
        <translation>indicatorul de start</translation>
    </message>
    <message>
        <source>plain tile</source>
        <translation>piesă fără drum</translation>
    </message>
    <message>
        <source>START, the car waits here</source>
        <extracomment>the sign left of the top-left place, where the car enters the board</extracomment>
        <translation>Start, aici așteaptă mașina</translation>
    </message>
    <message>
        <source>START</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>between two places of a row or column read at once</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>rândul %1, coloana %2</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, car here</source>
        <extracomment>a board place: %1 what lies there, then its row and column</extracomment>
        <translation>%1, rândul %2, coloana %3, mașina e aici</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, rândul %2, coloana %3</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>a direction on the board, as in &quot;facing left&quot;</extracomment>
        <translatorcomment>The direction words are only used inside sentences (&quot;merge %1&quot;, &quot;iese %1 de pe tablă&quot;, &quot;glisată %1&quot;), so they carry their preposition.</translatorcomment>
        <translation>la stânga</translation>
    </message>
    <message>
        <source>right</source>
        <translatorcomment>The direction words are only used inside sentences (&quot;merge %1&quot;, &quot;iese %1 de pe tablă&quot;, &quot;glisată %1&quot;), so they carry their preposition.</translatorcomment>
        <translation>la dreapta</translation>
    </message>
    <message>
        <source>up</source>
        <translatorcomment>The direction words are only used inside sentences (&quot;merge %1&quot;, &quot;iese %1 de pe tablă&quot;, &quot;glisată %1&quot;), so they carry their preposition.</translatorcomment>
        <translation>în sus</translation>
    </message>
    <message>
        <source>down</source>
        <translatorcomment>The direction words are only used inside sentences (&quot;merge %1&quot;, &quot;iese %1 de pe tablă&quot;, &quot;glisată %1&quot;), so they carry their preposition.</translatorcomment>
        <translation>în jos</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>a whole row read at once, left to right; %2 lists its eight places, each with its column</extracomment>
        <translation>rândul %1: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <extracomment>a whole column read at once, top to bottom; %2 lists its six places, each with its row</extracomment>
        <translation>coloana %1: %2</translation>
    </message>
    <message>
        <source>%1 %2, car</source>
        <extracomment>one place in a row or column read at once: %1 its number in the row or column (a column number in a row, a row number in a column), %2 what lies there</extracomment>
        <translation>%1 %2, mașina</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>the one place without a tile, into which a tile next to it can slide</extracomment>
        <translation>loc gol</translation>
    </message>
    <message>
        <source>straight across</source>
        <extracomment>a straight road from the left side to the right side</extracomment>
        <translation>drum drept orizontal</translation>
    </message>
    <message>
        <source>straight up down</source>
        <extracomment>a straight road from the top side to the bottom side</extracomment>
        <translation>drum drept vertical</translation>
    </message>
    <message>
        <source>crossing</source>
        <extracomment>two straight roads across each other; the car goes straight on</extracomment>
        <translation>intersecție</translation>
    </message>
    <message>
        <source>curve right down</source>
        <extracomment>a curve is named by the two sides it opens, always in the order up, right, down, left</extracomment>
        <translation>curbă dreapta jos</translation>
    </message>
    <message>
        <source>curve down left</source>
        <translation>curbă jos stânga</translation>
    </message>
    <message>
        <source>curve up right</source>
        <translation>curbă sus dreapta</translation>
    </message>
    <message>
        <source>curve up left</source>
        <translation>curbă sus stânga</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>the goal tile; the car wins as it drives in from any side</extracomment>
        <translation>ieșire</translation>
    </message>
    <message>
        <source>no game yet, row %1, column %2</source>
        <extracomment>a board place before the first game, when the tiles are only a decoration</extracomment>
        <translation>niciun joc încă, rândul %1, coloana %2</translation>
    </message>
    <message>
        <source>right left</source>
        <extracomment>terse speech: a straight road, named only by the sides it opens, in the order up, right, down, left</extracomment>
        <translation>dreapta stânga</translation>
    </message>
    <message>
        <source>up down</source>
        <extracomment>terse speech: a straight road from the top side to the bottom side</extracomment>
        <translation>sus jos</translation>
    </message>
    <message>
        <source>right down</source>
        <extracomment>terse speech: a curve, named only by the two sides it opens</extracomment>
        <translation>dreapta jos</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>jos stânga</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>sus dreapta</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>sus stânga</translation>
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
        <translation>%1: %2, mașina</translation>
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
        <translation>Dă click aici ca să începi jocul</translation>
    </message>
    <message>
        <source>Click here to replay</source>
        <extracomment>the banner&apos;s tooltip after a lost game</extracomment>
        <translation>Dă click aici ca să mai încerci o dată</translation>
    </message>
    <message>
        <source>Click here to play again</source>
        <extracomment>the banner&apos;s tooltip after a won game</extracomment>
        <translation>Dă click aici ca să joci din nou</translation>
    </message>
    <message>
        <source>Click here to cancel this game</source>
        <extracomment>the banner&apos;s tooltip while a game runs</extracomment>
        <translation>Dă click aici ca să renunți la jocul acesta</translation>
    </message>
    <message>
        <source>Ultra Hard!</source>
        <extracomment>difficulty shown under the number of exits when there is 1 exit; a playful word, translate in spirit</extracomment>
        <translation>Ultragreu!</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>difficulty shown under the number of exits when there are 2 exits</extracomment>
        <translation>Mediu</translation>
    </message>
    <message>
        <source>Novice</source>
        <extracomment>difficulty shown under the number of exits when there are 3 exits</extracomment>
        <translation>Începător</translation>
    </message>
    <message>
        <source>Kids Only</source>
        <extracomment>difficulty shown under the number of exits when there are 4 exits; a playful joke: this is the easiest setting</extracomment>
        <translatorcomment>Joke in spirit: &quot;joacă de copii&quot; (child&apos;s play) says both &quot;for kids&quot; and &quot;dead easy&quot;.</translatorcomment>
        <translation>Joacă de copii</translation>
    </message>
    <message>
        <source>Walk the dog 1st!</source>
        <extracomment>shown under a countdown of 50 seconds or more: so much time that you could walk the dog first; a joke, translate in spirit, short</extracomment>
        <translation>Plimbă câinele!</translation>
    </message>
    <message>
        <source>Sit Down and Relax</source>
        <extracomment>shown under a countdown of 40 to 49 seconds: plenty of time; translate in spirit, short</extracomment>
        <translation>Stai și relaxează-te</translation>
    </message>
    <message>
        <source>Take it Easy</source>
        <extracomment>shown under a countdown of 30 to 39 seconds; translate in spirit, short</extracomment>
        <translation>Ia-o ușurel</translation>
    </message>
    <message>
        <source>Think Faster!</source>
        <extracomment>shown under a countdown of 20 to 29 seconds; translate in spirit, short</extracomment>
        <translation>Gândește repede!</translation>
    </message>
    <message>
        <source>Mission Impossible!</source>
        <extracomment>shown under a countdown of 10 to 19 seconds, the hardest; a joke after the film title, translate in spirit, short</extracomment>
        <translatorcomment>After the film&apos;s Romanian title, &quot;Misiune: Imposibilă&quot;.</translatorcomment>
        <translation>Misiune imposibilă!</translation>
    </message>
    <message>
        <source>Time Stands Still!</source>
        <extracomment>shown under the countdown setting past 50 seconds: no countdown at all, the car waits until it is sent; a joke in the spirit of the others, short</extracomment>
        <translation>Timpul stă în loc!</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>roadshift: the records could not be saved in %1: %2</source>
        <extracomment>one line on standard error; %1 is a file, %2 the reason the system gave</extracomment>
        <translation>roadshift: recordurile nu au putut fi salvate în %1: %2</translation>
    </message>
    <message>
        <source>the lock cannot be made</source>
        <translation>fișierul de blocare nu poate fi creat</translation>
    </message>
    <message>
        <source>the file system refused the write</source>
        <translation>sistemul de fișiere a refuzat scrierea</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>nu este un fișier obișnuit</translation>
    </message>
    <message>
        <source>it is not a plain settings file; the game starts from its own settings and leaves it alone</source>
        <extracomment>on standard error, after &quot;passed over &lt;settings file&gt;:&quot;; a FIFO or a folder is there</extracomment>
        <translation>nu este un fișier de setări obișnuit; jocul pornește cu setările proprii și nu-l atinge</translation>
    </message>
    <message>
        <source>it holds no settings the game can read; the game starts from its own settings</source>
        <extracomment>on standard error, after &quot;passed over &lt;the settings file&gt;:&quot;; the file is damaged</extracomment>
        <translation>nu conține setări pe care jocul să le poată citi; jocul pornește cu setările proprii</translation>
    </message>
    <message>
        <source>roadshift: passed over %1: %2</source>
        <extracomment>one line on standard error; %1 is a file the game passed over, %2 why</extracomment>
        <translation>roadshift: am sărit peste %1: %2</translation>
    </message>
    <message>
        <source>roadshift: the settings could not be saved in %1: %2</source>
        <extracomment>one line on standard error; %1 is the settings file, %2 why it was not written</extracomment>
        <translation>roadshift: setările nu au putut fi salvate în %1: %2</translation>
    </message>
    <message>
        <source>it is a link to a file that is not the game&apos;s</source>
        <extracomment>why nothing was written: the settings or records file is a link to a file of another program&apos;s</extracomment>
        <translation>este o legătură către un fișier care nu este al jocului</translation>
    </message>
    <message>
        <source>it is larger than any file the game writes</source>
        <extracomment>why a file was put aside: it is larger than any the game writes</extracomment>
        <translation>este mai mare decât orice fișier scris de joc</translation>
    </message>
    <message>
        <source>it holds nothing the game wrote</source>
        <extracomment>why a file was put aside: it holds nothing the game wrote</extracomment>
        <translation>nu conține nimic scris de joc</translation>
    </message>
    <message>
        <source>roadshift: put %1 aside as %2: %3; the game starts a new one</source>
        <extracomment>one line on standard error; %1 is a file the game found in its place, %2 the new name it now has, %3 why it was put aside</extracomment>
        <translation>roadshift: am pus deoparte %1 sub numele %2: %3; jocul creează unul nou</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>roadshift: playing without sound: %1</source>
        <extracomment>one line on standard error when the game cannot play sound; %1 is why</extracomment>
        <translation>roadshift: jocul merge fără sunet: %1</translation>
    </message>
    <message>
        <source>no sound device</source>
        <extracomment>why the game plays without sound, after &quot;playing without sound:&quot;</extracomment>
        <translation>niciun dispozitiv de sunet</translation>
    </message>
    <message>
        <source>the sound device cannot be used</source>
        <extracomment>why the game plays without sound, after &quot;playing without sound:&quot;</extracomment>
        <translation>dispozitivul de sunet nu poate fi folosit</translation>
    </message>
    <message>
        <source>the OpenAL library is missing</source>
        <extracomment>why the game plays without sound, after &quot;playing without sound:&quot;</extracomment>
        <translation>lipsește biblioteca OpenAL</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message numerus="yes">
        <source>%n point(s)</source>
        <extracomment>a score read by a screen reader</extracomment>
        <translation>
            <numerusform>%n punct</numerusform>
            <numerusform>%n puncte</numerusform>
            <numerusform>%n de puncte</numerusform>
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
        <translatorcomment>&quot;Puncte: 230 de puncte&quot; would repeat the word; &quot;scor&quot; does not.</translatorcomment>
        <translation>Scor: %1</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>a sentence of its own: %1 is the score, e.g. &quot;Score: 230 points&quot;</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The car leaves in under a second</source>
        <extracomment>the countdown before the car drives off, read by a screen reader</extracomment>
        <translation>Mașina pleacă în mai puțin de o secundă</translation>
    </message>
    <message numerus="yes">
        <source>The car leaves in %n second(s)</source>
        <extracomment>the countdown before the car drives off, read by a screen reader</extracomment>
        <translation>
            <numerusform>Mașina pleacă peste %n secundă</numerusform>
            <numerusform>Mașina pleacă peste %n secunde</numerusform>
            <numerusform>Mașina pleacă peste %n de secunde</numerusform>
        </translation>
    </message>
    <message>
        <source>Rank %1: %2, %3</source>
        <extracomment>a row of the top-ten table read by a screen reader, e.g. &quot;Rank 1: Racer, 230 points&quot;: %1 the rank, %2 the player&apos;s name, %3 the points</extracomment>
        <translation>Locul %1: %2, %3</translation>
    </message>
    <message>
        <source>no name</source>
        <extracomment>said for a top-ten row whose player left the name box empty</extracomment>
        <translation>fără nume</translation>
    </message>
    <message>
        <source>The road reaches the exit at %1 at once</source>
        <translatorcomment>&quot;At once&quot; here means with no tile between: &quot;direct&quot;, not a word of time.</translatorcomment>
        <translation>Drumul ajunge direct la ieșirea de la %1</translation>
    </message>
    <message>
        <source>The road ends at once, facing %1 off the board</source>
        <translation>Drumul se termină direct: iese %1 de pe tablă</translation>
    </message>
    <message numerus="yes">
        <source>The road reaches the exit at %1 after %n tile(s)</source>
        <extracomment>%1 is a place (row 6, column 8); %n the road tiles on the way</extracomment>
        <translation>
            <numerusform>Drumul ajunge la ieșirea de la %1 după %n piesă</numerusform>
            <numerusform>Drumul ajunge la ieșirea de la %1 după %n piese</numerusform>
            <numerusform>Drumul ajunge la ieșirea de la %1 după %n de piese</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The road runs %n tile(s), then loops back to %1</source>
        <extracomment>the road comes back into itself; the car would drive round and round</extracomment>
        <translation>
            <numerusform>Drumul merge %n piesă, apoi revine la %1</numerusform>
            <numerusform>Drumul merge %n piese, apoi revine la %1</numerusform>
            <numerusform>Drumul merge %n de piese, apoi revine la %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Slid %1; the empty place is here now</source>
        <extracomment>after the tile under the cursor slid; %1 is the way it moved (left, right, up, down)</extracomment>
        <translation>Piesa s-a mutat %1; locul gol e acum aici</translation>
    </message>
    <message>
        <source>Tent jumped to %1; the empty place is here now, at %2</source>
        <extracomment>the tent jumps into the empty place wherever it is</extracomment>
        <translation>Cortul a sărit la %1; locul gol e acum aici, la %2</translation>
    </message>
    <message>
        <source>Cannot slide: not next to the empty place</source>
        <translation>Nu se poate glisa: nu e lângă locul gol</translation>
    </message>
    <message>
        <source>Cannot slide: the car is here</source>
        <translation>Nu se poate glisa: aici e mașina</translation>
    </message>
    <message>
        <source>Cannot slide: this is the empty place</source>
        <translatorcomment>Shortened to stay within seven words, as terse speech answers a slide with this sentence too.</translatorcomment>
        <translation>Nu se poate glisa: e locul gol</translation>
    </message>
    <message>
        <source>No game running; press N to start one</source>
        <extracomment>a key on the board while no game is being played</extracomment>
        <translation>Niciun joc în desfășurare; apasă N ca să începi unul</translation>
    </message>
    <message>
        <source>Cannot turn a tent</source>
        <translation>Cortul nu se poate roti</translation>
    </message>
    <message>
        <source>Cannot turn the empty place</source>
        <translation>Locul gol nu se poate roti</translation>
    </message>
    <message>
        <source>Cannot turn the exit</source>
        <translation>Ieșirea nu se poate roti</translation>
    </message>
    <message>
        <source>Exits: %1; countdown: %2 seconds</source>
        <extracomment>the difficulty panel: %1 the number of exits, %2 the countdown in seconds</extracomment>
        <translatorcomment>%2 is 10 to 50: &quot;10 secunde&quot; but &quot;20 de secunde&quot;, and one text cannot hold both, so the sentence says &quot;the countdown starts from %2&quot;, as the panel beside it shows the seconds.</translatorcomment>
        <translation>Ieșiri: %1; numărătoarea inversă pornește de la %2</translation>
    </message>
    <message>
        <source>The car is off</source>
        <extracomment>the countdown is over and the car drives onto the board</extracomment>
        <translation>Mașina a pornit</translation>
    </message>
    <message>
        <source>You won! %1 points, rank %2 in the top ten</source>
        <extracomment>%1 points, %2 the row the score took in the top ten</extracomment>
        <translatorcomment>&quot;%1 puncte&quot; would need &quot;de&quot; for most scores (230 de puncte, but 110 puncte); &quot;Scor: %1&quot; is right for every score.</translatorcomment>
        <translation>Ai câștigat! Scor: %1, locul %2 în top 10</translation>
    </message>
    <message>
        <source>You won! %1 points, not in the top ten</source>
        <translation>Ai câștigat! Scor: %1, nu intri în top 10</translation>
    </message>
    <message>
        <source>You lost: the car ran into a tent at %1</source>
        <extracomment>%1 is the place of the tent the car ran into</extracomment>
        <translation>Ai pierdut: mașina a intrat într-un cort la %1</translation>
    </message>
    <message>
        <source>You lost: the car ran into the empty place at %1</source>
        <translation>Ai pierdut: mașina a intrat în locul gol de la %1</translation>
    </message>
    <message>
        <source>You lost: %1 is closed to a car heading %2</source>
        <extracomment>%1 a place, %2 the way the car was heading (left, right, up, down)</extracomment>
        <translation>Ai pierdut: locul de la %1 e închis pentru o mașină care merge %2</translation>
    </message>
    <message>
        <source>You lost: the car left the board</source>
        <translation>Ai pierdut: mașina a ieșit de pe tablă</translation>
    </message>
    <message>
        <source>You lost: the car left the board at %1, heading %2</source>
        <extracomment>%1 the car&apos;s last place, %2 the way it left (left, right, up, down)</extracomment>
        <translation>Ai pierdut: mașina a ieșit de pe tablă la %1, mergând %2</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Ai pierdut</translation>
    </message>
    <message>
        <source>Paused; press P to go on</source>
        <translation>Pauză; apasă P ca să continui</translation>
    </message>
    <message>
        <source>Going on</source>
        <translation>Continuăm</translation>
    </message>
    <message>
        <source>Car waits at START</source>
        <translation>Mașina așteaptă la start</translation>
    </message>
    <message>
        <source>Car waits at START; countdown %1</source>
        <extracomment>%1 seconds before the car leaves</extracomment>
        <translation>Mașina așteaptă la start; numărătoare inversă: %1</translation>
    </message>
    <message>
        <source>Car at %1, heading %2</source>
        <extracomment>%1 a place, %2 the way the car drives (left, right, up, down)</extracomment>
        <translation>Mașina e la %1, merge %2</translation>
    </message>
    <message>
        <source>Car stopped off the board</source>
        <translation>Mașina s-a oprit în afara tablei</translation>
    </message>
    <message>
        <source>Car stopped at %1</source>
        <translation>Mașina s-a oprit la %1</translation>
    </message>
    <message>
        <source>No countdown: the car waits until you press G</source>
        <extracomment>the countdown label when there is no countdown, read by a screen reader</extracomment>
        <translation>Fără numărătoare inversă: mașina așteaptă până apeși G</translation>
    </message>
    <message>
        <source>Exits: %1; no countdown</source>
        <extracomment>the difficulty panel: %1 the number of exits; the car waits until it is sent</extracomment>
        <translation>Ieșiri: %1; fără numărătoare inversă</translation>
    </message>
    <message>
        <source>You won! %1 points; untimed, so not for the top ten</source>
        <extracomment>%1 points; a game without countdown does not enter the top ten</extracomment>
        <translation>Ai câștigat! Scor: %1; fără numărătoare inversă, deci nu intri în top 10</translation>
    </message>
    <message>
        <source>Game given up; press N for a new one</source>
        <extracomment>said when Escape gives up a game while the car drives</extracomment>
        <translation>Joc abandonat; apasă N pentru unul nou</translation>
    </message>
    <message>
        <source>Game put away; press N for a new one</source>
        <extracomment>said when Escape puts a won or lost game away</extracomment>
        <translatorcomment>Escape puts the finished game&apos;s banner away, as the help says (&quot;ascunde bannerul&quot;).</translatorcomment>
        <translation>Bannerul a fost ascuns; apasă N pentru un joc nou</translation>
    </message>
    <message>
        <source>The car has not left yet: press G to send it</source>
        <extracomment>said when Escape is pressed during the countdown, when a game cannot be given up yet</extracomment>
        <translation>Mașina n-a plecat încă: apasă G ca s-o trimiți</translation>
    </message>
    <message>
        <source>A game is on: Escape gives it up, or puts it away</source>
        <extracomment>said when F2 or N is pressed while a game, running or finished, covers START!</extracomment>
        <translation>Un joc e în curs: Escape îl abandonează sau ascunde bannerul</translation>
    </message>
    <message>
        <source>Sound on</source>
        <extracomment>said when M or the sound switch silences the game&apos;s sounds, or brings them back</extracomment>
        <translation>Sunet pornit</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Sunet oprit</translation>
    </message>
    <message>
        <source>Blocked at once by the tent at %1</source>
        <extracomment>the road from the car or from START is blocked before its first tile</extracomment>
        <translation>Drumul e blocat direct de cortul de la %1</translation>
    </message>
    <message>
        <source>Blocked at once by the empty place at %1</source>
        <translation>Drumul e blocat direct de locul gol de la %1</translation>
    </message>
    <message>
        <source>Blocked at once at %1: %2, closed to a car heading %3</source>
        <extracomment>%1 the blocking place, %2 the tile there (curve up left), %3 the way the road heads into it (left, right, up, down)</extracomment>
        <translatorcomment>&quot;Unde nu poate intra&quot; (where no car ... can enter) agrees with every tile&apos;s name, which &quot;închis/închisă&quot; would not.</translatorcomment>
        <translation>Drumul e blocat direct la %1: %2, unde nu poate intra o mașină care merge %3</translation>
    </message>
    <message numerus="yes">
        <source>Blocked by the tent at %1, after %n tile(s)</source>
        <extracomment>%1 the place of the tent that blocks the road; %n the road tiles before it</extracomment>
        <translation>
            <numerusform>Drumul e blocat de cortul de la %1, după %n piesă</numerusform>
            <numerusform>Drumul e blocat de cortul de la %1, după %n piese</numerusform>
            <numerusform>Drumul e blocat de cortul de la %1, după %n de piese</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blocked by the empty place at %1, after %n tile(s)</source>
        <translation>
            <numerusform>Drumul e blocat de locul gol de la %1, după %n piesă</numerusform>
            <numerusform>Drumul e blocat de locul gol de la %1, după %n piese</numerusform>
            <numerusform>Drumul e blocat de locul gol de la %1, după %n de piese</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blocked at %1 after %n tile(s): %2, closed to a car heading %3</source>
        <extracomment>%1 the blocking place, %2 the tile there (curve up left), %3 the way the road heads into it (left, right, up, down); %n the road tiles before it</extracomment>
        <translation>
            <numerusform>Drumul e blocat la %1 după %n piesă: %2, unde nu poate intra o mașină care merge %3</numerusform>
            <numerusform>Drumul e blocat la %1 după %n piese: %2, unde nu poate intra o mașină care merge %3</numerusform>
            <numerusform>Drumul e blocat la %1 după %n de piese: %2, unde nu poate intra o mașină care merge %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The road leaves the board at %1, heading %2, after %n tile(s)</source>
        <extracomment>%1 the last road place, %2 the way the road leaves the board (left, right, up, down)</extracomment>
        <translation>
            <numerusform>Drumul iese %2 de pe tablă la %1, după %n piesă</numerusform>
            <numerusform>Drumul iese %2 de pe tablă la %1, după %n piese</numerusform>
            <numerusform>Drumul iese %2 de pe tablă la %1, după %n de piese</numerusform>
        </translation>
    </message>
    <message>
        <source>then the road reaches the exit at %1</source>
        <translation>apoi drumul ajunge la ieșirea de la %1</translation>
    </message>
    <message numerus="yes">
        <source>then the road runs %n tile(s) and stops at %1</source>
        <extracomment>after a move that would open the road: %n its tiles then, %1 where it then stops</extracomment>
        <translation>
            <numerusform>apoi drumul merge %n piesă și se oprește la %1</numerusform>
            <numerusform>apoi drumul merge %n piese și se oprește la %1</numerusform>
            <numerusform>apoi drumul merge %n de piese și se oprește la %1</numerusform>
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
        <translation>Rotește-o o dată cu R</translation>
    </message>
    <message>
        <source>Turn it twice with R</source>
        <translation>Rotește-o de două ori cu R</translation>
    </message>
    <message>
        <source>Slide in the tile from %1: %2</source>
        <extracomment>advice: %1 the place of a tile next to the empty place, %2 that tile (curve up left)</extracomment>
        <translation>Glisează piesa de la %1: %2</translation>
    </message>
    <message>
        <source>Press the tent: it jumps to the empty place at %1</source>
        <extracomment>advice: %1 the empty place, wherever it is, into which the tent would jump</extracomment>
        <translation>Apasă pe cort: sare în locul gol de la %1</translation>
    </message>
    <message>
        <source>then slide in the tile from %1: %2</source>
        <extracomment>advice after the tent&apos;s jump: %1 the place of a tile that could then slide into the tent&apos;s place, %2 that tile (curve up left)</extracomment>
        <translation>apoi glisează piesa de la %1: %2</translation>
    </message>
    <message>
        <source>No tile next to it joins the road as it lies</source>
        <extracomment>advice on the empty place that blocks the road: no tile beside it would join the road</extracomment>
        <translation>Nicio piesă de lângă el nu se leagă de drum așa cum stă</translation>
    </message>
    <message>
        <source>Road reaches the exit at %1!</source>
        <extracomment>said after a move that changed the road: it now reaches the exit at %1</extracomment>
        <translation>Drumul ajunge la ieșirea de la %1!</translation>
    </message>
    <message>
        <source>New game; the car waits until you press G</source>
        <translation>Joc nou; mașina așteaptă până apeși G</translation>
    </message>
    <message>
        <source>New game; the car leaves in %1 seconds</source>
        <translatorcomment>%1 is 10 to 50: &quot;10 secunde&quot; but &quot;20 de secunde&quot;, and one text cannot hold both.</translatorcomment>
        <translation>Joc nou; numărătoarea inversă pornește de la %1</translation>
    </message>
    <message>
        <source>Exit: %1</source>
        <extracomment>the one exit of a new game: %1 its place</extracomment>
        <translation>Ieșire: %1</translation>
    </message>
    <message>
        <source>Exit %1: %2</source>
        <translation>Ieșirea %1: %2</translation>
    </message>
    <message>
        <source>. </source>
        <extracomment>between the sentences of one announcement</extracomment>
        <translation>. </translation>
    </message>
    <message>
        <source>Turn it back with %1</source>
        <translation>Rotește-o înapoi cu %1</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <extracomment>the countdown before the car leaves, said at 10 and 5 seconds and in its last three</extracomment>
        <translation>
            <numerusform>%n secundă</numerusform>
            <numerusform>%n secunde</numerusform>
            <numerusform>%n de secunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) to the exit at %1</source>
        <extracomment>terse speech, W: %n road tiles up to the exit at %1 (&quot;2 8&quot;)</extracomment>
        <translation>
            <numerusform>%n piesă până la ieșirea %1</numerusform>
            <numerusform>%n piese până la ieșirea %1</numerusform>
            <numerusform>%n de piese până la ieșirea %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), tent at %1</source>
        <extracomment>terse speech, W: %n road tiles, then the tent at %1 (&quot;2 6&quot;) blocks the road</extracomment>
        <translation>
            <numerusform>%n piesă, cort la %1</numerusform>
            <numerusform>%n piese, cort la %1</numerusform>
            <numerusform>%n de piese, cort la %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), empty place at %1</source>
        <translation>
            <numerusform>%n piesă, loc gol la %1</numerusform>
            <numerusform>%n piese, loc gol la %1</numerusform>
            <numerusform>%n de piese, loc gol la %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), blocked at %1: %2, heading %3</source>
        <extracomment>terse speech, W: %n road tiles, then %1 (&quot;2 6&quot;) blocks it: %2 its tile&apos;s open sides (&quot;up left&quot;), %3 the way the road heads into it (left, right, up, down)</extracomment>
        <translation>
            <numerusform>%n piesă, blocat %1: %2, mergând %3</numerusform>
            <numerusform>%n piese, blocat %1: %2, mergând %3</numerusform>
            <numerusform>%n de piese, blocat %1: %2, mergând %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Leaves the board at once, heading %1</source>
        <extracomment>terse speech, W: the road leaves the board before its first tile, heading %1</extracomment>
        <translation>Iese direct de pe tablă %1</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), leaves the board at %1, heading %2</source>
        <extracomment>terse speech, W: %n road tiles, the last at %1 (&quot;5 1&quot;), from where the road leaves the board heading %2 (left, right, up, down)</extracomment>
        <translation>
            <numerusform>%n piesă, iese de pe tablă la %1, %2</numerusform>
            <numerusform>%n piese, iese de pe tablă la %1, %2</numerusform>
            <numerusform>%n de piese, iese de pe tablă la %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), loops back to %1</source>
        <translation>
            <numerusform>%n piesă, revine la %1</numerusform>
            <numerusform>%n piese, revine la %1</numerusform>
            <numerusform>%n de piese, revine la %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn once</source>
        <extracomment>terse advice on the tile just named: turn it once with R, twice, or back with %1 (Shift+R)</extracomment>
        <translation>Rotește o dată</translation>
    </message>
    <message>
        <source>Turn twice</source>
        <translation>Rotește de două ori</translation>
    </message>
    <message>
        <source>Turn back with %1</source>
        <translation>Rotește înapoi cu %1</translation>
    </message>
    <message>
        <source>Slide in %1: %2</source>
        <extracomment>terse advice: slide in the tile from %1 (&quot;3 4&quot;), %2 its open sides (&quot;down left&quot;)</extracomment>
        <translation>Glisează %1: %2</translation>
    </message>
    <message>
        <source>Tent to %1</source>
        <extracomment>terse advice: press the tent, which jumps to the empty place at %1 (&quot;3 4&quot;)</extracomment>
        <translation>Cortul la %1</translation>
    </message>
    <message>
        <source>%1, then slide in %2: %3</source>
        <extracomment>terse advice after the tent&apos;s jump: %1 the tent&apos;s advice, then slide in the tile from %2 (&quot;3 4&quot;), %3 its open sides</extracomment>
        <translation>%1, apoi glisează %2: %3</translation>
    </message>
    <message>
        <source>Exit %1 reached!</source>
        <extracomment>terse speech after a move: the road now reaches the exit at %1 (&quot;1 8&quot;)</extracomment>
        <translation>Ieșirea %1 atinsă!</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), leaves %1</source>
        <extracomment>terse speech after a move: %n road tiles, the last at %1 (&quot;5 1&quot;), from where the road leaves the board</extracomment>
        <translation>
            <numerusform>%n piesă, iese %1</numerusform>
            <numerusform>%n piese, iese %1</numerusform>
            <numerusform>%n de piese, iese %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Road now %n tile(s); leaves the board at %1, heading %2</source>
        <extracomment>said after a move that changed the road: %n its tiles now, %1 its last place, %2 the way it leaves the board there (left, right, up, down)</extracomment>
        <translation>
            <numerusform>Drumul are acum %n piesă; iese %2 de pe tablă la %1</numerusform>
            <numerusform>Drumul are acum %n piese; iese %2 de pe tablă la %1</numerusform>
            <numerusform>Drumul are acum %n de piese; iese %2 de pe tablă la %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), loops %1</source>
        <translation>
            <numerusform>%n piesă, buclă %1</numerusform>
            <numerusform>%n piese, buclă %1</numerusform>
            <numerusform>%n de piese, buclă %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Road now %n tile(s); loops back to %1</source>
        <extracomment>said after a move that changed the road: it runs %n tiles, then comes back into itself at %1</extracomment>
        <translation>
            <numerusform>Drumul are acum %n piesă; revine la %1</numerusform>
            <numerusform>Drumul are acum %n piese; revine la %1</numerusform>
            <numerusform>Drumul are acum %n de piese; revine la %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), blocked %1</source>
        <extracomment>terse speech after a move: %n road tiles, then the place %1 (&quot;5 1&quot;) that the road cannot enter (a tent, the empty place or a closed side)</extracomment>
        <translatorcomment>Terse news: from 20 tiles on Romanian needs &quot;de&quot; (&quot;20 de piese&quot;), one word more than the budget counts; kept, as dropping it is a grammar fault a listener hears.</translatorcomment>
        <translation>
            <numerusform>%n piesă, blocat %1</numerusform>
            <numerusform>%n piese, blocat %1</numerusform>
            <numerusform>%n de piese, blocat %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Road now %n tile(s); blocked at %1</source>
        <extracomment>said after a move that changed the road: %n its tiles now, %1 the place it cannot enter (a tent, the empty place or a closed side)</extracomment>
        <translation>
            <numerusform>Drumul are acum %n piesă; e blocat la %1</numerusform>
            <numerusform>Drumul are acum %n piese; e blocat la %1</numerusform>
            <numerusform>Drumul are acum %n de piese; e blocat la %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Slid %1</source>
        <extracomment>terse speech after the tile under the cursor slid; %1 the way it moved</extracomment>
        <translatorcomment>The direction words are already two words (la stânga, în sus), so the terse answer is the direction alone.</translatorcomment>
        <translation>%1</translation>
    </message>
    <message>
        <source>Tent jumped</source>
        <extracomment>terse speech: the tent under the cursor jumped into the empty place, which is now under the cursor</extracomment>
        <translatorcomment>Two words for the terse budget: &quot;the tent moved&quot;.</translatorcomment>
        <translation>Cort mutat</translation>
    </message>
    <message>
        <source>Not beside the empty place</source>
        <extracomment>terse speech: the tile under the cursor cannot slide, as it is not beside the empty place</extracomment>
        <translation>Nu e lângă locul gol</translation>
    </message>
    <message>
        <source>New game, untimed</source>
        <extracomment>terse speech: a new game whose car waits until the player sends it</extracomment>
        <translation>Joc nou, fără numărătoare inversă</translation>
    </message>
    <message>
        <source>New game, %1 seconds</source>
        <translatorcomment>%1 is 10 to 50 and is not a plural count (&quot;10 secunde&quot; but &quot;20 de secunde&quot;), so the terse line says where the countdown starts, right for every value.</translatorcomment>
        <translation>Joc nou, numărătoare inversă de la %1</translation>
    </message>
    <message>
        <source>Exits: %1</source>
        <extracomment>terse speech: the exits of a new game, nearest the road&apos;s end first: %1 their places (&quot;1 8; 3 8&quot;)</extracomment>
        <translation>Ieșiri: %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Empty: %1</source>
        <extracomment>terse speech: where the empty place of a new game is, %1 (&quot;2 4&quot;)</extracomment>
        <translation>Loc gol: %1</translation>
    </message>
    <message>
        <source>The empty place is at %1</source>
        <extracomment>where the empty place of a new game is: %1 its place (row 2, column 4)</extracomment>
        <translation>Locul gol e la %1</translation>
    </message>
    <message>
        <source>No row %1: rows 1 to 6</source>
        <extracomment>the player typed a row number that the board does not have; %1 is it, and the board&apos;s rows are numbered 1 to 6</extracomment>
        <translation>Nu există rândul %1: doar rândurile de la 1 la 6</translation>
    </message>
    <message>
        <source>No column %1: columns 1 to 8</source>
        <extracomment>the player typed a row, then a column number that the board does not have; %1 is it</extracomment>
        <translation>Nu există coloana %1: doar coloanele de la 1 la 8</translation>
    </message>
    <message>
        <source>longer countdown, now no countdown</source>
        <extracomment>the button that lengthens the countdown, which is now off: the car waits until it is sent</extracomment>
        <translation>numărătoare inversă mai lungă, acum fără numărătoare inversă</translation>
    </message>
    <message>
        <source>shorter countdown, now no countdown</source>
        <translation>numărătoare inversă mai scurtă, acum fără numărătoare inversă</translation>
    </message>
    <message numerus="yes">
        <source>longer countdown, now %n second(s)</source>
        <extracomment>the button that lengthens the countdown; %n the countdown it now shows</extracomment>
        <translation>
            <numerusform>numărătoare inversă mai lungă, acum %n secundă</numerusform>
            <numerusform>numărătoare inversă mai lungă, acum %n secunde</numerusform>
            <numerusform>numărătoare inversă mai lungă, acum %n de secunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shorter countdown, now %n second(s)</source>
        <extracomment>the button that shortens the countdown; %n the countdown it now shows</extracomment>
        <translation>
            <numerusform>numărătoare inversă mai scurtă, acum %n secundă</numerusform>
            <numerusform>numărătoare inversă mai scurtă, acum %n secunde</numerusform>
            <numerusform>numărătoare inversă mai scurtă, acum %n de secunde</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TopTen</name>
    <message>
        <source>You failed to make it to the Top Ten</source>
        <extracomment>shown under the banner after a win whose points are too few for the top-ten table</extracomment>
        <translation>Nu ai intrat în top 10</translation>
    </message>
    <message>
        <source>Your points is ranked #%1 in the Top Ten</source>
        <extracomment>shown under the banner after a win that enters the top-ten table; %1 is the rank, 1 to 10</extracomment>
        <translatorcomment>The English slip (&quot;points is&quot;) is not copied; &quot;#&quot; is not used for ranks in Romanian, &quot;locul&quot; is.</translatorcomment>
        <translation>Punctele tale sunt pe locul %1 în top 10</translation>
    </message>
    <message>
        <source>No countdown, so no place in the Top Ten</source>
        <extracomment>shown under the banner after a win without countdown</extracomment>
        <translation>Fără numărătoare inversă, nu intri în top 10</translation>
    </message>
</context>
<context>
    <name>UntimedTable</name>
    <message>
        <source>no name</source>
        <extracomment>in the table of wins without countdown, for a player who typed no name</extracomment>
        <translation>fără nume</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <extracomment>a row of the table of wins without countdown: %1 the row&apos;s number, %2 the player&apos;s name, %3 the moves they made (&quot;8 moves&quot;)</extracomment>
        <translation>%1. %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n mutare</numerusform>
            <numerusform>%n mutări</numerusform>
            <numerusform>%n de mutări</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, fewest %2</source>
        <extracomment>a row of the table of wins without countdown, continued: %1 the row so far, %2 the fewest moves the board could have been won in</extracomment>
        <translation>%1, minimum %2</translation>
    </message>
    <message>
        <source>Too many moves for the table without countdown</source>
        <extracomment>said after a win without countdown that took too many moves for its table</extracomment>
        <translation>Prea multe mutări pentru clasamentul fără numărătoare inversă</translation>
    </message>
    <message>
        <source>Row %1 in the table without countdown</source>
        <extracomment>said after a win without countdown: %1 the row it took in their table, 1 to 10</extracomment>
        <translation>Locul %1 în clasamentul fără numărătoare inversă</translation>
    </message>
</context>
</TS>
