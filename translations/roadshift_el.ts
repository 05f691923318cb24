<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Roadshift</source>
        <extracomment>the about box&apos;s title; keep the game&apos;s name Roadshift as it is</extracomment>
        <translation>Σχετικά με το Roadshift</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>the about box&apos;s first tab, which shows the game&apos;s picture</extracomment>
        <translation>Σχετικά</translation>
    </message>
    <message>
        <source>Stats</source>
        <extracomment>the about box&apos;s second tab, with the numbers of games played, won and lost</extracomment>
        <translation>Στατιστικά</translation>
    </message>
    <message>
        <source>This game (accumulative)</source>
        <extracomment>a heading in the statistics: the numbers below count every game since the first start</extracomment>
        <translatorcomment>&quot;Accumulative&quot; is an office word; &quot;all games so far&quot; says the same to a family.</translatorcomment>
        <translation>Όλα τα παιχνίδια ως τώρα</translation>
    </message>
    <message>
        <source>Number of times you opened this game </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>Φορές που ξεκίνησες το παιχνίδι </translation>
    </message>
    <message>
        <source>Total number of games played until now </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>Παιχνίδια που έπαιξες συνολικά </translation>
    </message>
    <message>
        <source>Total number of blocks the car pass through </source>
        <extracomment>a caption in the statistics, right-aligned beside its number: how many road tiles the car has driven over; keep the closing space</extracomment>
        <translatorcomment>The English slip (&quot;pass&quot;) is not copied; the caption says &quot;tiles the car has driven over&quot;.</translatorcomment>
        <translation>Πλακίδια που πέρασε το αυτοκίνητο </translation>
    </message>
    <message>
        <source>This session</source>
        <extracomment>a heading in the statistics: the numbers below count the games since the game was started</extracomment>
        <translatorcomment>&quot;Συνεδρία&quot; (session) is an office word; &quot;this time&quot; is what a family says.</translatorcomment>
        <translation>Αυτή τη φορά</translation>
    </message>
    <message>
        <source>Number of games won </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>Παιχνίδια που κέρδισες </translation>
    </message>
    <message>
        <source>Number of games lost </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>Παιχνίδια που έχασες </translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>the button that closes the about box</extracomment>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>No countdown</source>
        <extracomment>the about box&apos;s third tab: the table of wins without countdown, ranked by moves</extracomment>
        <translation>Χωρίς αντίστροφη μέτρηση</translation>
    </message>
    <message>
        <source>Wins without countdown, fewest moves first</source>
        <extracomment>the heading of the table of wins without countdown: fewest moves first, each with the fewest moves its board could have been won in</extracomment>
        <translation>Νίκες χωρίς αντίστροφη μέτρηση, πρώτα οι λιγότερες κινήσεις</translation>
    </message>
    <message>
        <source>No win without countdown yet</source>
        <extracomment>the table of wins without countdown while it has none</extracomment>
        <translation>Καμία νίκη χωρίς αντίστροφη μέτρηση ακόμα</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Speech brief</source>
        <extracomment>the game now speaks only events and answers, in short sentences, without the countdown&apos;s seconds</extracomment>
        <translatorcomment>&quot;Εκφώνηση&quot; (reading aloud) is the one word for the game&apos;s speech, here and in the help&apos;s keys paragraph.</translatorcomment>
        <translation>Εκφώνηση: σύντομη</translation>
    </message>
    <message>
        <source>Speech silent</source>
        <extracomment>the game&apos;s own announcements are off; the screen reader still reads the places</extracomment>
        <translation>Εκφώνηση: κλειστή</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>Εκφώνηση: πλήρης</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <extracomment>the game now speaks in short sentences, for a player who knows the game</extracomment>
        <translatorcomment>The four levels: πλήρης (full), λακωνική (terse: short sentences for a player who knows the game), σύντομη (brief), κλειστή (silent).</translatorcomment>
        <translation>Εκφώνηση: λακωνική</translation>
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
        <translation>Roadshift, ένα παιχνίδι λογικής: σύρε και γύρνα πλακίδια με δρόμο και οδήγησε
ένα αυτοκίνητο που πηγαίνει μόνο του σε μία από τις εξόδους.</translation>
    </message>
    <message>
        <source>Show this help and leave.</source>
        <extracomment>what --help does, in the list of options</extracomment>
        <translatorcomment>&quot;Τερματισμός&quot; (ending), not &quot;έξοδος&quot;, which is the game&apos;s word for an exit.</translatorcomment>
        <translation>Εμφάνιση αυτής της βοήθειας και τερματισμός.</translation>
    </message>
    <message>
        <source>Show the version and leave.</source>
        <extracomment>what --version does, in the list of options</extracomment>
        <translation>Εμφάνιση της έκδοσης και τερματισμός.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word on the command line that is no option</extracomment>
        <translation>Απρόσμενο όρισμα «%1».</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.
</source>
        <extracomment>%1 is the program&apos;s name, %2 says what was wrong with the command line</extracomment>
        <translation>%1: %2 Δοκίμασε «%1 --help».
</translation>
    </message>
    <message>
        <source>roadshift: the answer could not be written: %1</source>
        <extracomment>on standard error when --help or --version could not print; %1 is the system&apos;s reason</extracomment>
        <translation>roadshift: η απάντηση δεν μπόρεσε να γραφτεί: %1</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option given without the value it needs, e.g. -platform</extracomment>
        <translation>Λείπει τιμή μετά το «%1».</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
</source>
        <extracomment>%1 is the program&apos;s name; &quot;[options]&quot; stands for the options listed below</extracomment>
        <translation>Χρήση: %1 [επιλογές]
</translation>
    </message>
    <message>
        <source>Without options the game starts. The options every Qt program takes,
such as -platform, -style and -reverse, are passed on to Qt.
</source>
        <translation>Χωρίς επιλογές ξεκινά το παιχνίδι. Οι επιλογές που δέχεται κάθε πρόγραμμα Qt,
όπως -platform, -style και -reverse, περνούν στο Qt.
</translation>
    </message>
</context>
<context>
    <name>FewestMoves</name>
    <message numerus="yes">
        <source>This board could be won in %n move(s)</source>
        <extracomment>after a game, under the banner and spoken: the fewest moves (slides, tent jumps and quarter turns) that would have won the board as it was dealt</extracomment>
        <translation>
            <numerusform>Αυτό το ταμπλό μπορούσες να το κερδίσεις σε %n κίνηση</numerusform>
            <numerusform>Αυτό το ταμπλό μπορούσες να το κερδίσεις σε %n κινήσεις</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This board cannot be won in %n move(s) or fewer</source>
        <extracomment>after a game: the search found no win of %n moves or fewer on this board</extracomment>
        <translation>
            <numerusform>Αυτό το ταμπλό δεν κερδίζεται σε %n κίνηση ή λιγότερες</numerusform>
            <numerusform>Αυτό το ταμπλό δεν κερδίζεται σε %n κινήσεις ή λιγότερες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Winning this board takes at least %n move(s)</source>
        <extracomment>after a game: the search stopped before it found a win; every win takes %n moves or more</extracomment>
        <translation>
            <numerusform>Για να κερδίσεις αυτό το ταμπλό χρειάζεσαι τουλάχιστον %n κίνηση</numerusform>
            <numerusform>Για να κερδίσεις αυτό το ταμπλό χρειάζεσαι τουλάχιστον %n κινήσεις</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you used %n</source>
        <extracomment>after a won game, following the sentence on the fewest moves: the moves the player made</extracomment>
        <translation>
            <numerusform>εσύ έκανες %n</numerusform>
            <numerusform>εσύ έκανες %n</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>after a won game: %1 the sentence on the fewest moves, %2 the moves the player made</extracomment>
        <translatorcomment>A comma, not a semicolon: in Greek &quot;;&quot; is the question mark.</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn %1 once</source>
        <extracomment>terse speech, W&apos;s advice: turn the tile at %1 (&quot;2 6&quot;) once with R, twice, or back with %2 (Shift+R)</extracomment>
        <translation>Γύρνα το %1 μία φορά</translation>
    </message>
    <message>
        <source>Turn %1 twice</source>
        <translation>Γύρνα το %1 δύο φορές</translation>
    </message>
    <message>
        <source>Turn %1 back with %2</source>
        <translation>Γύρνα το %1 πίσω με το %2</translation>
    </message>
    <message>
        <source>Turn the tile at %1 once with R</source>
        <extracomment>W&apos;s advice on a tile other than the one W has just named; %1 its place</extracomment>
        <translation>Γύρνα το πλακίδιο στη %1 μία φορά με το R</translation>
    </message>
    <message>
        <source>Turn the tile at %1 twice with R</source>
        <extracomment>W&apos;s advice on a tile other than the one W has just named; %1 its place</extracomment>
        <translation>Γύρνα το πλακίδιο στη %1 δύο φορές με το R</translation>
    </message>
    <message>
        <source>Turn the tile at %1 back with %2</source>
        <extracomment>W&apos;s advice on a tile other than the one W has just named; %1 its place, %2 the key combination Shift+R, named by Qt in the player&apos;s language</extracomment>
        <translation>Γύρνα το πλακίδιο στη %1 πίσω με το %2</translation>
    </message>
    <message>
        <source>Tent %1 to %2</source>
        <extracomment>terse speech, W&apos;s advice: press the tent at %1 (&quot;3 4&quot;); it jumps to the empty place at %2</extracomment>
        <translation>Σκηνή %1 στο %2</translation>
    </message>
    <message>
        <source>Press the tent at %1: it jumps to the empty place at %2</source>
        <extracomment>W&apos;s advice on a tent other than the one W has just named: %1 its place, %2 the empty place, wherever it is, into which it would jump</extracomment>
        <translation>Πάτα τη σκηνή στη %1: πηδάει στην κενή θέση στη %2</translation>
    </message>
    <message numerus="yes">
        <source>Win in %n</source>
        <extracomment>terse speech, after W&apos;s advice: the fewest moves to a win from here</extracomment>
        <translation>
            <numerusform>Νίκη σε %n</numerusform>
            <numerusform>Νίκη σε %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A win in %n move(s)</source>
        <extracomment>after W&apos;s advice: the fewest moves from the board as it is to a win, that move included</extracomment>
        <translation>
            <numerusform>Νίκη σε %n κίνηση</numerusform>
            <numerusform>Νίκη σε %n κινήσεις</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 back</source>
        <extracomment>terse W&apos;s plan: turn the tile at %1 (&quot;2 6&quot;) back once, with Shift+R</extracomment>
        <translation>%1 πίσω</translation>
    </message>
    <message>
        <source>%1 twice</source>
        <extracomment>terse W&apos;s plan: turn the tile at %1 (&quot;2 6&quot;) twice with R</extracomment>
        <translatorcomment>Μία λέξη ανά βήμα: «διπλό» για δύο γυρίσματα· ένα γύρισμα είναι σκέτο «γύρνα».</translatorcomment>
        <translation>%1 διπλό</translation>
    </message>
    <message>
        <source>%1 once</source>
        <extracomment>terse W&apos;s plan: turn the tile at %1 (&quot;2 6&quot;) once with R</extracomment>
        <translation>γύρνα %1</translation>
    </message>
    <message>
        <source>slide %1</source>
        <extracomment>terse W&apos;s plan: slide the tile at %1 (&quot;3 4&quot;) into the empty place next to it</extracomment>
        <translation>σύρε %1</translation>
    </message>
    <message>
        <source>tent %1</source>
        <extracomment>terse W&apos;s plan: press the tent at %1 (&quot;3 4&quot;), which jumps to the empty place</extracomment>
        <translation>σκηνή %1</translation>
    </message>
    <message>
        <source>then W</source>
        <extracomment>terse W&apos;s plan, after its first six steps: press W again for the rest</extracomment>
        <translation>μετά W</translation>
    </message>
    <message numerus="yes">
        <source>Win in %n: %1</source>
        <extracomment>terse W: %n the moves a shortest win takes from here, %1 its steps one after the other (&quot;1 2 back; 2 2 once; slide 3 4&quot;)</extracomment>
        <translation>
            <numerusform>Νίκη σε %n: %1</numerusform>
            <numerusform>Νίκη σε %n: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>roadshift: no installed font shows %1 (fonts-noto-cjk has it); playing in English
</source>
        <translatorcomment>No semicolon: in Greek &quot;;&quot; is the question mark.</translatorcomment>
        <translation>roadshift: καμία εγκατεστημένη γραμματοσειρά δεν δείχνει %1 (υπάρχει στο fonts-noto-cjk), παίζουμε στα αγγλικά
</translation>
    </message>
</context>
<context>
    <name>HelpBox</name>
    <message>
        <source>How to play</source>
        <extracomment>the title of the box with the rules of the game</extracomment>
        <translation>Πώς παίζεται</translation>
    </message>
    <message>
        <source>Objective</source>
        <extracomment>a heading in the rules: what the game is about</extracomment>
        <translation>Σκοπός του παιχνιδιού</translation>
    </message>
    <message>
        <source>When the countdown reaches zero, your car will start moving. You must set a proper path for the car to move around. For each tile of road it pass through, you will gain 10 points.</source>
        <extracomment>in the rules, beside a picture of the countdown; its room holds about a third more than the English, no more</extracomment>
        <translation>Όταν η αντίστροφη μέτρηση φτάσει στο μηδέν, το αυτοκίνητό σου ξεκινά. Στρώσε του έναν σωστό δρόμο. Για κάθε πλακίδιο δρόμου που περνά, κερδίζεις 10&#xa0;πόντους.</translation>
    </message>
    <message>
        <source>You will win the game if you successfully guided the car to reach the &quot;exit point&quot;.</source>
        <extracomment>in the rules, beside a picture of an exit</extracomment>
        <translation>Κερδίζεις όταν οδηγήσεις το αυτοκίνητο ως την «έξοδο».</translation>
    </message>
    <message>
        <source>How to play?</source>
        <extracomment>a heading in the rules, over the mouse buttons&apos; use</extracomment>
        <translatorcomment>&quot;Πώς παίζεται;&quot; would repeat the box&apos;s title; &quot;Χειρισμός&quot; (controls) names what follows.</translatorcomment>
        <translation>Χειρισμός</translation>
    </message>
    <message>
        <source>Use LEFT MOUSE BUTTON to shift the road into the blank tile.</source>
        <extracomment>in the rules: a left click on a tile beside the empty place slides it there; its room holds about a third more than the English, no more</extracomment>
        <translatorcomment>Greek capitals carry no accents; only the button&apos;s name is in capitals, to keep the line short.</translatorcomment>
        <translation>Με το ΑΡΙΣΤΕΡΟ ΚΟΥΜΠΙ του ποντικιού σέρνεις ένα πλακίδιο στην κενή θέση.</translation>
    </message>
    <message>
        <source>Use RIGHT MOUSE BUTTON to rotate the road clockwise.</source>
        <extracomment>in the rules: a right click on a tile turns it a quarter turn</extracomment>
        <translation>Με το ΔΕΞΙ ΚΟΥΜΠΙ του ποντικιού γυρνάς ένα πλακίδιο δεξιόστροφα.</translation>
    </message>
    <message>
        <source>Get the idea?</source>
        <extracomment>the last heading in the rules: have you understood?</extracomment>
        <translation>Το κατάλαβες;</translation>
    </message>
    <message>
        <source>I know you&apos;re a smart fellow! Enjoy! ^_^</source>
        <extracomment>the rules&apos; friendly last words with a smiling face ^_^; translate in spirit</extracomment>
        <translatorcomment>&quot;Ξεφτέρι&quot; (a whiz) is friendly praise for a child or a grown-up alike, with no gender.</translatorcomment>
        <translation>Ξέρω πως είσαι ξεφτέρι! Καλή διασκέδαση!&#xa0;^_^</translation>
    </message>
    <message>
        <source>OK! Got it!</source>
        <extracomment>the button that closes the rules: I have understood</extracomment>
        <translation>Εντάξει, κατάλαβα!</translation>
    </message>
    <message>
        <source>M turns the sounds off and on.</source>
        <extracomment>follows the keys paragraph; the speaker button left of the board does the same</extracomment>
        <translation>Το M κλείνει και ανοίγει τους ήχους.</translation>
    </message>
    <message>
        <source>%1 turns the tile back. B goes to the place that stops the road; X again goes on to the next exit.</source>
        <extracomment>follows the keys paragraph; %1 is the key combination Shift+R, named by Qt in the player&apos;s language</extracomment>
        <translation>Το %1 γυρνά το πλακίδιο πίσω. Το B πηγαίνει στη θέση όπου σταματά ο δρόμος. Το X, πατημένο ξανά, πηγαίνει στην επόμενη έξοδο.</translation>
    </message>
    <message>
        <source>Two digits go to a place: first its row, then its column.</source>
        <extracomment>follows the keys paragraph: two digit keys typed one after the other</extracomment>
        <translation>Δύο ψηφία πηγαίνουν σε μια θέση: πρώτα η γραμμή της, μετά η στήλη της.</translation>
    </message>
    <message>
        <source>W also names what blocks the road and the first move of a shortest win. A road piece is named by its open sides, in the order up, right, down, left.</source>
        <extracomment>follows the keys paragraph</extracomment>
        <translation>Το W λέει επίσης τι κλείνει τον δρόμο και την πρώτη κίνηση της νίκης με τις λιγότερες κινήσεις. Ένα πλακίδιο δρόμου ονομάζεται από τις ανοιχτές πλευρές του, με τη σειρά πάνω, δεξιά, κάτω, αριστερά.</translation>
    </message>
    <message>
        <source>Wins without countdown have a table of their own in About Game, fewest moves first.</source>
        <extracomment>follows the keys paragraph: where wins of games without countdown are ranked</extracomment>
        <translation>Οι νίκες χωρίς αντίστροφη μέτρηση έχουν δικό τους πίνακα στο «Για το παιχνίδι», πρώτα οι λιγότερες κινήσεις.</translation>
    </message>
    <message>
        <source>Keys: the arrows move over the board and read each place. %1 slides the tile, or makes the tent jump. R turns the tile. W tells where the road leads. C tells where the car is. %2 with an arrow reads the whole row or column. %3 goes to the car, E to the empty place, X to the nearest exit. G sends the car off now. P pauses. N or F2 starts a game. %4 puts the banner away. V sets the speech full, terse, brief or silent. %5 moves between the board and the buttons. F1 is this help; %6 leaves.</source>
        <extracomment>the keys: %1 Space, %2 Shift, %3 Home, %4 Escape, %5 Tab, %6 Ctrl+Q, each named by Qt in the player&apos;s language (&quot;Leertaste&quot;, &quot;Umschalt&quot;, &quot;Pos1&quot;, &quot;Esc&quot;, &quot;Tab&quot;, &quot;Strg+Q&quot;)</extracomment>
        <translation>Πλήκτρα: τα βέλη κινούνται στο ταμπλό και διαβάζουν κάθε θέση. Το %1 σέρνει το πλακίδιο ή κάνει τη σκηνή να πηδήξει. Το R γυρνά το πλακίδιο. Το W λέει πού οδηγεί ο δρόμος. Το C λέει πού είναι το αυτοκίνητο. Το %2 με ένα βέλος διαβάζει όλη τη γραμμή ή τη στήλη. Το %3 πηγαίνει στο αυτοκίνητο, το E στην κενή θέση, το X στην πιο κοντινή έξοδο. Το G στέλνει αμέσως το αυτοκίνητο. Το P κάνει παύση. Το N ή το F2 ξεκινά παιχνίδι. Το %4 κρύβει το πανό. Το V βάζει την εκφώνηση σε πλήρη, λακωνική, σύντομη ή κλειστή. Το %5 περνά από το ταμπλό στα κουμπιά και πίσω. Το F1 είναι αυτή η βοήθεια και το %6 κλείνει το παιχνίδι.</translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>THE END!</source>
        <extracomment>lettered in capitals on every exit tile (a square of 60 px), on one or two lines split at the first space; keep it as short as the English</extracomment>
        <translatorcomment>The tiles carry the texts&apos; word for the goal, έξοδος (exit), so the player meets one word for it; ΕΞΟ- / ΔΟΣ! splits it at a syllable over the tile&apos;s two lines, as the English splits at its space. Greek capitals carry no accents.</translatorcomment>
        <translation>ΕΞΟ- ΔΟΣ!</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>lettered on the small sign beside the board where the car starts; one short word</extracomment>
        <translatorcomment>&quot;Αρχή&quot; (start) is the word on the start square of Greek family board games; four letters stand large on the small sign. The spoken texts call the sign Αρχή too.</translatorcomment>
        <translation>ΑΡΧΗ</translation>
    </message>
    <message>
        <source>Pts</source>
        <extracomment>lettered after the score&apos;s big digits: a short form of &quot;points&quot;, at most 3 letters</extracomment>
        <translatorcomment>Short for &quot;πόντοι&quot;, the game&apos;s word for points.</translatorcomment>
        <translation>πόν.</translation>
    </message>
    <message>
        <source>CLICK TO PLAY!</source>
        <extracomment>lettered in big capitals on the banner under the board before a game</extracomment>
        <translation>ΚΛΙΚ ΚΑΙ ΠΑΙΞΕ!</translation>
    </message>
    <message>
        <source>SORRY! YOU LOST!</source>
        <extracomment>lettered in big capitals on the banner when the car has left the road</extracomment>
        <translation>ΚΡΙΜΑ! ΕΧΑΣΕΣ!</translation>
    </message>
    <message>
        <source>CONGRATS! YOU WON!</source>
        <extracomment>lettered in big dancing capitals on the banner when the car has reached an exit</extracomment>
        <translation>ΜΠΡΑΒΟ! ΚΕΡΔΙΣΕΣ!</translation>
    </message>
    <message>
        <source>GOOD LUCK!</source>
        <extracomment>lettered in big rainbow capitals on the banner while a game runs</extracomment>
        <translation>ΚΑΛΗ ΤΥΧΗ!</translation>
    </message>
    <message>
        <source>...YOU NEED LOTS OF &apos;EM</source>
        <extracomment>the small line under &quot;GOOD LUCK!&quot;: a friendly joke, you will need lots of luck; translate in spirit, in capitals, short</extracomment>
        <translatorcomment>Joke in spirit: &quot;good luck ... and you will need a lot of it&quot;; as long as the English.</translatorcomment>
        <translation>...ΚΑΙ ΘΑ ΧΡΕΙΑΣΤΕΙΣ ΠΟΛΛΗ</translation>
    </message>
    <message>
        <source>Left-Click on the tile to move it from point A to point B</source>
        <extracomment>caption under the rules&apos; first picture: a tile slides into the empty place next to it, from A to B; three short lines at most</extracomment>
        <translation>Με αριστερό κλικ το πλακίδιο πάει από το σημείο A στο σημείο B</translation>
    </message>
    <message>
        <source>Right-click on the tile to rotate it clockwise</source>
        <extracomment>caption under the rules&apos; second picture; three short lines at most</extracomment>
        <translation>Με δεξί κλικ το πλακίδιο γυρνά δεξιόστροφα</translation>
    </message>
    <message>
        <source>Guide the moving car from START until THE END!</source>
        <extracomment>caption under the rules&apos; third picture; START and THE END! name the sign and the exit tiles, write them as lettered there; three short lines at most</extracomment>
        <translatorcomment>ΑΡΧΗ and ΕΞΟΔΟ (accusative of ΕΞΟΔΟΣ) as lettered on the sign and the exit tiles.</translatorcomment>
        <translation>Οδήγησε το αυτοκίνητο από την ΑΡΧΗ ως την ΕΞΟΔΟ!</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <extracomment>lettered in big capitals on the cover over the board while the game is paused</extracomment>
        <translation>ΠΑΥΣΗ</translation>
    </message>
    <message>
        <source>press P to play on</source>
        <extracomment>the smaller line under &quot;PAUSED&quot;; P is the key, keep it as P</extracomment>
        <translation>πάτα P για να συνεχίσεις</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>board</source>
        <extracomment>the name a screen reader gives the board of tiles, which the arrow keys move over</extracomment>
        <translatorcomment>&quot;Ταμπλό&quot; is the board of a board game; &quot;πίνακας&quot; would clash with the top-ten table.</translatorcomment>
        <translation>ταμπλό</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>the name a screen reader gives the cover over the board while the game is paused</extracomment>
        <translation>παύση</translation>
    </message>
    <message>
        <source>Roadshift v%1</source>
        <extracomment>the window&apos;s title: keep the game&apos;s name Roadshift as it is; %1 is the version, e.g. 1.00</extracomment>
        <translation>Roadshift v%1</translation>
    </message>
    <message>
        <source>START!</source>
        <extracomment>the red word to click under the board that starts a game; very short (about 7 letters)</extracomment>
        <translatorcomment>&quot;Πάμε!&quot; (let&apos;s go!) is what a Greek player says to start; &quot;Εκκίνηση!&quot; would be too long for the red word.</translatorcomment>
        <translation>ΠΑΜΕ!</translation>
    </message>
    <message>
        <source>About Game</source>
        <extracomment>a button that opens the about box with the statistics</extracomment>
        <translation>Για το παιχνίδι</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>a button that opens the rules of the game</extracomment>
        <translation>Πώς παίζεται</translation>
    </message>
    <message>
        <source>Exit game</source>
        <extracomment>a button that closes the game</extracomment>
        <translatorcomment>&quot;Κλείσιμο&quot; (close), not &quot;Έξοδος&quot;, which is the game&apos;s word for an exit.</translatorcomment>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Number of exitpoint</source>
        <extracomment>the heading over the number of exits on the board, 1 to 4</extracomment>
        <translation>Αριθμός εξόδων</translation>
    </message>
    <message>
        <source>More exit points means more chance of winning the game!</source>
        <extracomment>the tooltip of the heading over the number of exits</extracomment>
        <translation>Περισσότερες έξοδοι, περισσότερες ευκαιρίες για νίκη!</translation>
    </message>
    <message>
        <source>difficult</source>
        <extracomment>a placeholder under the number of exits, replaced by a difficulty name at once
----------
a placeholder under the countdown, replaced by a joke at once</extracomment>
        <translation>δύσκολο</translation>
    </message>
    <message>
        <source>Car move after...</source>
        <extracomment>the heading over the countdown: how many seconds pass before the car drives off</extracomment>
        <translation>Αναχώρηση σε...</translation>
    </message>
    <message>
        <source>Enuff time for you to think ahead and built the path?</source>
        <extracomment>the countdown&apos;s tooltip, playfully misspelt (&quot;enough&quot;, &quot;build&quot;); a joke, translate in spirit</extracomment>
        <translatorcomment>The English misspells on purpose (&quot;Enuff&quot;, &quot;built&quot;); the Greek does so as a schoolchild would, with &quot;σκεφτής&quot; and &quot;φτιάξις&quot; for σκεφτείς and φτιάξεις, which read as playful, not as the translator&apos;s mistakes.</translatorcomment>
        <translation>Αρκεί ο χρόνος να σκεφτής από πριν και να φτιάξις τον δρόμο;</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>short for seconds, beside the countdown&apos;s number; at most 3 letters</extracomment>
        <translatorcomment>&quot;δλ.&quot; is the usual Greek short form of δευτερόλεπτα (seconds).</translatorcomment>
        <translation>δλ.</translation>
    </message>
    <message>
        <source>Your name here</source>
        <extracomment>the heading over the box where the player types a name for the top-ten table</extracomment>
        <translation>Το όνομά σου εδώ</translation>
    </message>
    <message>
        <source>This name may get into the TOP TEN!</source>
        <extracomment>the name box&apos;s tooltip; TOP TEN is the table of the best scores</extracomment>
        <translation>Αυτό το όνομα ίσως μπει στην πρώτη δεκάδα!</translation>
    </message>
    <message>
        <source>Your Name</source>
        <extracomment>the name box&apos;s first text, which enters the top-ten table if the player does not change it; at most 14 characters</extracomment>
        <translation>Το όνομά σου</translation>
    </message>
    <message>
        <source>TOP</source>
        <extracomment>the first word of the top-ten table&apos;s heading &quot;TOP TEN&quot;, on its own line; very short</extracomment>
        <translatorcomment>The heading has room for about three letters: &quot;ΤΟΠ 10&quot; is how young players know such a table. The texts say &quot;πρώτη δεκάδα&quot;, the Greek for the top ten, which is too long for the heading.</translatorcomment>
        <translation>ΤΟΠ</translation>
    </message>
    <message>
        <source>TEN</source>
        <extracomment>the second word of the top-ten table&apos;s heading &quot;TOP TEN&quot;, on its own line; very short</extracomment>
        <translatorcomment>The heading has room for about three letters: &quot;ΤΟΠ 10&quot; is how young players know such a table. The texts say &quot;πρώτη δεκάδα&quot;, the Greek for the top ten, which is too long for the heading.</translatorcomment>
        <translation>10</translation>
    </message>
    <message>
        <source>fewer exits</source>
        <extracomment>the name a screen reader gives the &quot;&lt;&quot; button beside the number of exits</extracomment>
        <translation>λιγότερες έξοδοι</translation>
    </message>
    <message>
        <source>more exits</source>
        <extracomment>the name a screen reader gives the &quot;&gt;&quot; button beside the number of exits</extracomment>
        <translation>περισσότερες έξοδοι</translation>
    </message>
    <message>
        <source>car</source>
        <extracomment>the name a screen reader gives the little car on the board</extracomment>
        <translation>αυτοκίνητο</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>the sound switch&apos;s name for a screen reader and its tooltip</extracomment>
        <translation>Ήχος</translation>
    </message>
    <message>
        <source>Sound is on: click or press M to silence it</source>
        <translation>Ο ήχος είναι ανοιχτός: κάνε κλικ ή πάτα M για να τον κλείσεις</translation>
    </message>
    <message>
        <source>Sound is off: click or press M to hear it</source>
        <translation>Ο ήχος είναι κλειστός: κάνε κλικ ή πάτα M για να τον ακούσεις</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message>
        <source>tent</source>
        <extracomment>the obstacle tile, drawn as a tent on grass; it jumps into the empty place</extracomment>
        <translation>σκηνή</translation>
    </message>
    <message>
        <source>START sign</source>
        <translation>πινακίδα «Αρχή»</translation>
    </message>
    <message>
        <source>plain tile</source>
        <translation>πλακίδιο χωρίς δρόμο</translation>
    </message>
    <message>
        <source>START, the car waits here</source>
        <extracomment>the sign left of the top-left place, where the car enters the board</extracomment>
        <translation>Αρχή, εδώ περιμένει το αυτοκίνητο</translation>
    </message>
    <message>
        <source>START</source>
        <translation>Αρχή</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>between two places of a row or column read at once</extracomment>
        <translatorcomment>A comma, not a semicolon: in Greek &quot;;&quot; is the question mark.</translatorcomment>
        <translation>, </translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translatorcomment>Places are always &quot;γραμμή N, στήλη N&quot; (feminine), so the sentences put &quot;στη&quot; before them.</translatorcomment>
        <translation>γραμμή %1, στήλη %2</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, car here</source>
        <extracomment>a board place: %1 what lies there, then its row and column</extracomment>
        <translation>%1, γραμμή %2, στήλη %3, εδώ είναι το αυτοκίνητο</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, γραμμή %2, στήλη %3</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>a direction on the board, as in &quot;facing left&quot;</extracomment>
        <translatorcomment>The direction words are the bare adverbs (αριστερά, δεξιά, πάνω, κάτω), one word each as in the curve names, so that a terse move&apos;s answer stays short; they fit every sentence they go into (&quot;πηγαίνει %1&quot;, &quot;βγαίνει %1 από το ταμπλό&quot;, &quot;σύρθηκε %1&quot;).</translatorcomment>
        <translation>αριστερά</translation>
    </message>
    <message>
        <source>right</source>
        <translatorcomment>The direction words are the bare adverbs (αριστερά, δεξιά, πάνω, κάτω), one word each as in the curve names, so that a terse move&apos;s answer stays short; they fit every sentence they go into (&quot;πηγαίνει %1&quot;, &quot;βγαίνει %1 από το ταμπλό&quot;, &quot;σύρθηκε %1&quot;).</translatorcomment>
        <translation>δεξιά</translation>
    </message>
    <message>
        <source>up</source>
        <translatorcomment>The direction words are the bare adverbs (αριστερά, δεξιά, πάνω, κάτω), one word each as in the curve names, so that a terse move&apos;s answer stays short; they fit every sentence they go into (&quot;πηγαίνει %1&quot;, &quot;βγαίνει %1 από το ταμπλό&quot;, &quot;σύρθηκε %1&quot;).</translatorcomment>
        <translation>πάνω</translation>
    </message>
    <message>
        <source>down</source>
        <translatorcomment>The direction words are the bare adverbs (αριστερά, δεξιά, πάνω, κάτω), one word each as in the curve names, so that a terse move&apos;s answer stays short; they fit every sentence they go into (&quot;πηγαίνει %1&quot;, &quot;βγαίνει %1 από το ταμπλό&quot;, &quot;σύρθηκε %1&quot;).</translatorcomment>
        <translation>κάτω</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>a whole row read at once, left to right; %2 lists its eight places, each with its column</extracomment>
        <translation>γραμμή %1: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <extracomment>a whole column read at once, top to bottom; %2 lists its six places, each with its row</extracomment>
        <translation>στήλη %1: %2</translation>
    </message>
    <message>
        <source>%1 %2, car</source>
        <extracomment>one place in a row or column read at once: %1 its number in the row or column (a column number in a row, a row number in a column), %2 what lies there</extracomment>
        <translatorcomment>&quot;With the car&quot;, without a comma, since the places of a row are parted by commas.</translatorcomment>
        <translation>%1 %2 με το αυτοκίνητο</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>the one place without a tile, into which a tile next to it can slide</extracomment>
        <translation>κενή θέση</translation>
    </message>
    <message>
        <source>straight across</source>
        <extracomment>a straight road from the left side to the right side</extracomment>
        <translation>ευθεία οριζόντια</translation>
    </message>
    <message>
        <source>straight up down</source>
        <extracomment>a straight road from the top side to the bottom side</extracomment>
        <translation>ευθεία κάθετη</translation>
    </message>
    <message>
        <source>crossing</source>
        <extracomment>two straight roads across each other; the car goes straight on</extracomment>
        <translation>διασταύρωση</translation>
    </message>
    <message>
        <source>curve right down</source>
        <extracomment>a curve is named by the two sides it opens, always in the order up, right, down, left</extracomment>
        <translation>στροφή δεξιά κάτω</translation>
    </message>
    <message>
        <source>curve down left</source>
        <translation>στροφή κάτω αριστερά</translation>
    </message>
    <message>
        <source>curve up right</source>
        <translation>στροφή πάνω δεξιά</translation>
    </message>
    <message>
        <source>curve up left</source>
        <translation>στροφή πάνω αριστερά</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>the goal tile; the car wins as it drives in from any side</extracomment>
        <translation>έξοδος</translation>
    </message>
    <message>
        <source>no game yet, row %1, column %2</source>
        <extracomment>a board place before the first game, when the tiles are only a decoration</extracomment>
        <translation>δεν ξεκίνησε ακόμα παιχνίδι, γραμμή %1, στήλη %2</translation>
    </message>
    <message>
        <source>right left</source>
        <extracomment>terse speech: a straight road, named only by the sides it opens, in the order up, right, down, left</extracomment>
        <translatorcomment>Terse tile names are the two side words of the curve names (στροφή δεξιά κάτω...), so a cursor step stays within five words.</translatorcomment>
        <translation>δεξιά αριστερά</translation>
    </message>
    <message>
        <source>up down</source>
        <extracomment>terse speech: a straight road from the top side to the bottom side</extracomment>
        <translation>πάνω κάτω</translation>
    </message>
    <message>
        <source>right down</source>
        <extracomment>terse speech: a curve, named only by the two sides it opens</extracomment>
        <translation>δεξιά κάτω</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>κάτω αριστερά</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>πάνω δεξιά</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>πάνω αριστερά</translation>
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
        <translation>%1: %2, αυτοκίνητο</translation>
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
        <translation>Κάνε κλικ εδώ για να παίξεις</translation>
    </message>
    <message>
        <source>Click here to replay</source>
        <extracomment>the banner&apos;s tooltip after a lost game</extracomment>
        <translation>Κάνε κλικ εδώ για να ξαναπροσπαθήσεις</translation>
    </message>
    <message>
        <source>Click here to play again</source>
        <extracomment>the banner&apos;s tooltip after a won game</extracomment>
        <translation>Κάνε κλικ εδώ για να ξαναπαίξεις</translation>
    </message>
    <message>
        <source>Click here to cancel this game</source>
        <extracomment>the banner&apos;s tooltip while a game runs</extracomment>
        <translation>Κάνε κλικ εδώ για να σταματήσεις αυτό το παιχνίδι</translation>
    </message>
    <message>
        <source>Ultra Hard!</source>
        <extracomment>difficulty shown under the number of exits when there is 1 exit; a playful word, translate in spirit</extracomment>
        <translation>Σούπερ δύσκολο!</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>difficulty shown under the number of exits when there are 2 exits</extracomment>
        <translation>Μέτριο</translation>
    </message>
    <message>
        <source>Novice</source>
        <extracomment>difficulty shown under the number of exits when there are 3 exits</extracomment>
        <translation>Για αρχάριους</translation>
    </message>
    <message>
        <source>Kids Only</source>
        <extracomment>difficulty shown under the number of exits when there are 4 exits; a playful joke: this is the easiest setting</extracomment>
        <translatorcomment>Joke in spirit: &quot;παιχνιδάκι&quot; (a little game) is the Greek for child&apos;s play, dead easy.</translatorcomment>
        <translation>Παιχνιδάκι</translation>
    </message>
    <message>
        <source>Walk the dog 1st!</source>
        <extracomment>shown under a countdown of 50 seconds or more: so much time that you could walk the dog first; a joke, translate in spirit, short</extracomment>
        <translation>Βγάλε τον σκύλο!</translation>
    </message>
    <message>
        <source>Sit Down and Relax</source>
        <extracomment>shown under a countdown of 40 to 49 seconds: plenty of time; translate in spirit, short</extracomment>
        <translation>Κάτσε και χαλάρωσε</translation>
    </message>
    <message>
        <source>Take it Easy</source>
        <extracomment>shown under a countdown of 30 to 39 seconds; translate in spirit, short</extracomment>
        <translatorcomment>Translated in spirit: the Greek idiom for &quot;easy does it&quot;.</translatorcomment>
        <translation>Σιγά σιγά</translation>
    </message>
    <message>
        <source>Think Faster!</source>
        <extracomment>shown under a countdown of 20 to 29 seconds; translate in spirit, short</extracomment>
        <translation>Σκέψου γρήγορα!</translation>
    </message>
    <message>
        <source>Mission Impossible!</source>
        <extracomment>shown under a countdown of 10 to 19 seconds, the hardest; a joke after the film title, translate in spirit, short</extracomment>
        <translatorcomment>The films came to Greece as &quot;Επικίνδυνη αποστολή&quot;; the literal words say &quot;impossible&quot;, which children get at once, and the joke stays.</translatorcomment>
        <translation>Αποστολή αδύνατη!</translation>
    </message>
    <message>
        <source>Time Stands Still!</source>
        <extracomment>shown under the countdown setting past 50 seconds: no countdown at all, the car waits until it is sent; a joke in the spirit of the others, short</extracomment>
        <translation>Ο χρόνος σταμάτησε!</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>roadshift: the records could not be saved in %1: %2</source>
        <extracomment>one line on standard error; %1 is a file, %2 the reason the system gave</extracomment>
        <translation>roadshift: τα ρεκόρ δεν αποθηκεύτηκαν στο %1: %2</translation>
    </message>
    <message>
        <source>the lock cannot be made</source>
        <translation>το κλείδωμα δεν μπορεί να γίνει</translation>
    </message>
    <message>
        <source>the file system refused the write</source>
        <translation>το σύστημα αρχείων αρνήθηκε την εγγραφή</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>δεν είναι κανονικό αρχείο</translation>
    </message>
    <message>
        <source>it is not a plain settings file; the game starts from its own settings and leaves it alone</source>
        <extracomment>on standard error, after &quot;passed over &lt;settings file&gt;:&quot;; a FIFO or a folder is there</extracomment>
        <translation>δεν είναι κανονικό αρχείο ρυθμίσεων, το παιχνίδι ξεκινά με τις δικές του ρυθμίσεις και δεν το αγγίζει</translation>
    </message>
    <message>
        <source>it holds no settings the game can read; the game starts from its own settings</source>
        <extracomment>on standard error, after &quot;passed over &lt;the settings file&gt;:&quot;; the file is damaged</extracomment>
        <translation>δεν έχει ρυθμίσεις που να μπορεί να διαβάσει το παιχνίδι, το παιχνίδι ξεκινά με τις δικές του ρυθμίσεις</translation>
    </message>
    <message>
        <source>roadshift: passed over %1: %2</source>
        <extracomment>one line on standard error; %1 is a file the game passed over, %2 why</extracomment>
        <translation>roadshift: παραλείφθηκε το %1: %2</translation>
    </message>
    <message>
        <source>roadshift: the settings could not be saved in %1: %2</source>
        <extracomment>one line on standard error; %1 is the settings file, %2 why it was not written</extracomment>
        <translation>roadshift: οι ρυθμίσεις δεν αποθηκεύτηκαν στο %1: %2</translation>
    </message>
    <message>
        <source>it is a link to a file that is not the game&apos;s</source>
        <extracomment>why nothing was written: the settings or records file is a link to a file of another program&apos;s</extracomment>
        <translation>είναι σύνδεσμος σε αρχείο που δεν ανήκει στο παιχνίδι</translation>
    </message>
    <message>
        <source>it is larger than any file the game writes</source>
        <extracomment>why a file was put aside: it is larger than any the game writes</extracomment>
        <translation>είναι μεγαλύτερο από κάθε αρχείο που γράφει το παιχνίδι</translation>
    </message>
    <message>
        <source>it holds nothing the game wrote</source>
        <extracomment>why a file was put aside: it holds nothing the game wrote</extracomment>
        <translation>δεν έχει τίποτα γραμμένο από το παιχνίδι</translation>
    </message>
    <message>
        <source>roadshift: put %1 aside as %2: %3; the game starts a new one</source>
        <extracomment>one line on standard error; %1 is a file the game found in its place, %2 the new name it now has, %3 why it was put aside</extracomment>
        <translation>roadshift: το %1 παραμερίστηκε με το όνομα %2: %3, το παιχνίδι φτιάχνει καινούργιο</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>roadshift: playing without sound: %1</source>
        <extracomment>one line on standard error when the game cannot play sound; %1 is why</extracomment>
        <translation>roadshift: παιχνίδι χωρίς ήχο: %1</translation>
    </message>
    <message>
        <source>no sound device</source>
        <extracomment>why the game plays without sound, after &quot;playing without sound:&quot;</extracomment>
        <translation>δεν υπάρχει συσκευή ήχου</translation>
    </message>
    <message>
        <source>the sound device cannot be used</source>
        <extracomment>why the game plays without sound, after &quot;playing without sound:&quot;</extracomment>
        <translation>η συσκευή ήχου δεν μπορεί να χρησιμοποιηθεί</translation>
    </message>
    <message>
        <source>the OpenAL library is missing</source>
        <extracomment>why the game plays without sound, after &quot;playing without sound:&quot;</extracomment>
        <translation>λείπει η βιβλιοθήκη OpenAL</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message numerus="yes">
        <source>%n point(s)</source>
        <extracomment>a score read by a screen reader</extracomment>
        <translation>
            <numerusform>%n πόντος</numerusform>
            <numerusform>%n πόντοι</numerusform>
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
        <translatorcomment>&quot;Πόντοι: 230 πόντοι&quot; would repeat the word; &quot;σκορ&quot; does not.</translatorcomment>
        <translation>Σκορ: %1</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>a sentence of its own: %1 is the score, e.g. &quot;Score: 230 points&quot;</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The car leaves in under a second</source>
        <extracomment>the countdown before the car drives off, read by a screen reader</extracomment>
        <translation>Το αυτοκίνητο ξεκινά σε λιγότερο από ένα δευτερόλεπτο</translation>
    </message>
    <message numerus="yes">
        <source>The car leaves in %n second(s)</source>
        <extracomment>the countdown before the car drives off, read by a screen reader</extracomment>
        <translation>
            <numerusform>Το αυτοκίνητο ξεκινά σε %n δευτερόλεπτο</numerusform>
            <numerusform>Το αυτοκίνητο ξεκινά σε %n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message>
        <source>Rank %1: %2, %3</source>
        <extracomment>a row of the top-ten table read by a screen reader, e.g. &quot;Rank 1: Racer, 230 points&quot;: %1 the rank, %2 the player&apos;s name, %3 the points</extracomment>
        <translation>Θέση %1: %2, %3</translation>
    </message>
    <message>
        <source>no name</source>
        <extracomment>said for a top-ten row whose player left the name box empty</extracomment>
        <translation>χωρίς όνομα</translation>
    </message>
    <message>
        <source>The road reaches the exit at %1 at once</source>
        <translatorcomment>&quot;At once&quot; here means with no tile between: &quot;κατευθείαν&quot; (straight away), not a word of time.</translatorcomment>
        <translation>Ο δρόμος φτάνει κατευθείαν στην έξοδο στη %1</translation>
    </message>
    <message>
        <source>The road ends at once, facing %1 off the board</source>
        <translation>Ο δρόμος τελειώνει κατευθείαν: βγαίνει %1 έξω από το ταμπλό</translation>
    </message>
    <message numerus="yes">
        <source>The road reaches the exit at %1 after %n tile(s)</source>
        <extracomment>%1 is a place (row 6, column 8); %n the road tiles on the way</extracomment>
        <translation>
            <numerusform>Ο δρόμος φτάνει στην έξοδο στη %1 μετά από %n πλακίδιο</numerusform>
            <numerusform>Ο δρόμος φτάνει στην έξοδο στη %1 μετά από %n πλακίδια</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The road runs %n tile(s), then loops back to %1</source>
        <extracomment>the road comes back into itself; the car would drive round and round</extracomment>
        <translation>
            <numerusform>Ο δρόμος συνεχίζει %n πλακίδιο και μετά γυρνά πίσω στη %1</numerusform>
            <numerusform>Ο δρόμος συνεχίζει %n πλακίδια και μετά γυρνά πίσω στη %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Slid %1; the empty place is here now</source>
        <extracomment>after the tile under the cursor slid; %1 is the way it moved (left, right, up, down)</extracomment>
        <translation>Το πλακίδιο σύρθηκε %1, η κενή θέση είναι τώρα εδώ</translation>
    </message>
    <message>
        <source>Tent jumped to %1; the empty place is here now, at %2</source>
        <extracomment>the tent jumps into the empty place wherever it is</extracomment>
        <translation>Η σκηνή πήδηξε στη %1, η κενή θέση είναι τώρα εδώ, στη %2</translation>
    </message>
    <message>
        <source>Cannot slide: not next to the empty place</source>
        <translation>Δεν σέρνεται: δεν είναι δίπλα στην κενή θέση</translation>
    </message>
    <message>
        <source>Cannot slide: the car is here</source>
        <translation>Δεν σέρνεται: εδώ είναι το αυτοκίνητο</translation>
    </message>
    <message>
        <source>Cannot slide: this is the empty place</source>
        <translation>Δεν σέρνεται: αυτή είναι η κενή θέση</translation>
    </message>
    <message>
        <source>No game running; press N to start one</source>
        <extracomment>a key on the board while no game is being played</extracomment>
        <translation>Δεν παίζεται παιχνίδι. Πάτα N για να ξεκινήσεις ένα</translation>
    </message>
    <message>
        <source>Cannot turn a tent</source>
        <translation>Η σκηνή δεν γυρνά</translation>
    </message>
    <message>
        <source>Cannot turn the empty place</source>
        <translation>Η κενή θέση δεν γυρνά</translation>
    </message>
    <message>
        <source>Cannot turn the exit</source>
        <translation>Η έξοδος δεν γυρνά</translation>
    </message>
    <message>
        <source>Exits: %1; countdown: %2 seconds</source>
        <extracomment>the difficulty panel: %1 the number of exits, %2 the countdown in seconds</extracomment>
        <translation>Έξοδοι: %1, αντίστροφη μέτρηση: %2 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>The car is off</source>
        <extracomment>the countdown is over and the car drives onto the board</extracomment>
        <translation>Το αυτοκίνητο ξεκίνησε</translation>
    </message>
    <message>
        <source>You won! %1 points, rank %2 in the top ten</source>
        <extracomment>%1 points, %2 the row the score took in the top ten</extracomment>
        <translation>Κέρδισες! %1 πόντοι, θέση %2 στην πρώτη δεκάδα</translation>
    </message>
    <message>
        <source>You won! %1 points, not in the top ten</source>
        <translation>Κέρδισες! %1 πόντοι, όχι στην πρώτη δεκάδα</translation>
    </message>
    <message>
        <source>You lost: the car ran into a tent at %1</source>
        <extracomment>%1 is the place of the tent the car ran into</extracomment>
        <translation>Έχασες: το αυτοκίνητο έπεσε πάνω σε σκηνή στη %1</translation>
    </message>
    <message>
        <source>You lost: the car ran into the empty place at %1</source>
        <translation>Έχασες: το αυτοκίνητο έπεσε στην κενή θέση στη %1</translation>
    </message>
    <message>
        <source>You lost: %1 is closed to a car heading %2</source>
        <extracomment>%1 a place, %2 the way the car was heading (left, right, up, down)</extracomment>
        <translatorcomment>The place is no subject that could be &quot;closed&quot; (its words are feminine, the tiles are not); &quot;at %1 no car heading %2 gets in&quot; reads right for every tile.</translatorcomment>
        <translation>Έχασες: στη %1 δεν μπαίνει αυτοκίνητο που πηγαίνει %2</translation>
    </message>
    <message>
        <source>You lost: the car left the board</source>
        <translation>Έχασες: το αυτοκίνητο βγήκε από το ταμπλό</translation>
    </message>
    <message>
        <source>You lost: the car left the board at %1, heading %2</source>
        <extracomment>%1 the car&apos;s last place, %2 the way it left (left, right, up, down)</extracomment>
        <translation>Έχασες: το αυτοκίνητο βγήκε από το ταμπλό στη %1, πηγαίνοντας %2</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>Έχασες</translation>
    </message>
    <message>
        <source>Paused; press P to go on</source>
        <translation>Παύση. Πάτα P για να συνεχίσεις</translation>
    </message>
    <message>
        <source>Going on</source>
        <translation>Συνεχίζουμε</translation>
    </message>
    <message>
        <source>Car waits at START</source>
        <translation>Το αυτοκίνητο περιμένει στην Αρχή</translation>
    </message>
    <message>
        <source>Car waits at START; countdown %1</source>
        <extracomment>%1 seconds before the car leaves</extracomment>
        <translation>Το αυτοκίνητο περιμένει στην Αρχή, αντίστροφη μέτρηση: %1</translation>
    </message>
    <message>
        <source>Car at %1, heading %2</source>
        <extracomment>%1 a place, %2 the way the car drives (left, right, up, down)</extracomment>
        <translation>Το αυτοκίνητο στη %1, πηγαίνει %2</translation>
    </message>
    <message>
        <source>Car stopped off the board</source>
        <translation>Το αυτοκίνητο σταμάτησε έξω από το ταμπλό</translation>
    </message>
    <message>
        <source>Car stopped at %1</source>
        <translation>Το αυτοκίνητο σταμάτησε στη %1</translation>
    </message>
    <message>
        <source>No countdown: the car waits until you press G</source>
        <extracomment>the countdown label when there is no countdown, read by a screen reader</extracomment>
        <translation>Χωρίς αντίστροφη μέτρηση: το αυτοκίνητο περιμένει μέχρι να πατήσεις G</translation>
    </message>
    <message>
        <source>Exits: %1; no countdown</source>
        <extracomment>the difficulty panel: %1 the number of exits; the car waits until it is sent</extracomment>
        <translation>Έξοδοι: %1, χωρίς αντίστροφη μέτρηση</translation>
    </message>
    <message>
        <source>You won! %1 points; untimed, so not for the top ten</source>
        <extracomment>%1 points; a game without countdown does not enter the top ten</extracomment>
        <translation>Κέρδισες! %1 πόντοι. Χωρίς αντίστροφη μέτρηση, δεν μπαίνεις στην πρώτη δεκάδα</translation>
    </message>
    <message>
        <source>Game given up; press N for a new one</source>
        <extracomment>said when Escape gives up a game while the car drives</extracomment>
        <translation>Εγκατέλειψες το παιχνίδι. Πάτα N για νέο</translation>
    </message>
    <message>
        <source>Game put away; press N for a new one</source>
        <extracomment>said when Escape puts a won or lost game away</extracomment>
        <translatorcomment>Escape puts the finished game&apos;s banner away, as the help says (&quot;κρύβει το πανό&quot;).</translatorcomment>
        <translation>Το πανό κρύφτηκε. Πάτα N για νέο παιχνίδι</translation>
    </message>
    <message>
        <source>The car has not left yet: press G to send it</source>
        <extracomment>said when Escape is pressed during the countdown, when a game cannot be given up yet</extracomment>
        <translation>Το αυτοκίνητο δεν έχει ξεκινήσει ακόμα: πάτα G για να το στείλεις</translation>
    </message>
    <message>
        <source>A game is on: Escape gives it up, or puts it away</source>
        <extracomment>said when F2 or N is pressed while a game, running or finished, covers START!</extracomment>
        <translation>Παίζεται ήδη παιχνίδι: με το Escape το εγκαταλείπεις ή κρύβεις το πανό</translation>
    </message>
    <message>
        <source>Sound on</source>
        <extracomment>said when M or the sound switch silences the game&apos;s sounds, or brings them back</extracomment>
        <translation>Ήχος ανοιχτός</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>Ήχος κλειστός</translation>
    </message>
    <message>
        <source>Blocked at once by the tent at %1</source>
        <extracomment>the road from the car or from START is blocked before its first tile</extracomment>
        <translation>Η σκηνή στη %1 κλείνει κατευθείαν τον δρόμο</translation>
    </message>
    <message>
        <source>Blocked at once by the empty place at %1</source>
        <translation>Η κενή θέση στη %1 κλείνει κατευθείαν τον δρόμο</translation>
    </message>
    <message>
        <source>Blocked at once at %1: %2, closed to a car heading %3</source>
        <extracomment>%1 the blocking place, %2 the tile there (curve up left), %3 the way the road heads into it (left, right, up, down)</extracomment>
        <translation>Ο δρόμος κλείνει κατευθείαν στη %1: %2, εκεί δεν μπαίνει αυτοκίνητο που πηγαίνει %3</translation>
    </message>
    <message numerus="yes">
        <source>Blocked by the tent at %1, after %n tile(s)</source>
        <extracomment>%1 the place of the tent that blocks the road; %n the road tiles before it</extracomment>
        <translation>
            <numerusform>Η σκηνή στη %1 κλείνει τον δρόμο μετά από %n πλακίδιο</numerusform>
            <numerusform>Η σκηνή στη %1 κλείνει τον δρόμο μετά από %n πλακίδια</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blocked by the empty place at %1, after %n tile(s)</source>
        <translation>
            <numerusform>Η κενή θέση στη %1 κλείνει τον δρόμο μετά από %n πλακίδιο</numerusform>
            <numerusform>Η κενή θέση στη %1 κλείνει τον δρόμο μετά από %n πλακίδια</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blocked at %1 after %n tile(s): %2, closed to a car heading %3</source>
        <extracomment>%1 the blocking place, %2 the tile there (curve up left), %3 the way the road heads into it (left, right, up, down); %n the road tiles before it</extracomment>
        <translation>
            <numerusform>Ο δρόμος κλείνει στη %1 μετά από %n πλακίδιο: %2, εκεί δεν μπαίνει αυτοκίνητο που πηγαίνει %3</numerusform>
            <numerusform>Ο δρόμος κλείνει στη %1 μετά από %n πλακίδια: %2, εκεί δεν μπαίνει αυτοκίνητο που πηγαίνει %3</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The road leaves the board at %1, heading %2, after %n tile(s)</source>
        <extracomment>%1 the last road place, %2 the way the road leaves the board (left, right, up, down)</extracomment>
        <translation>
            <numerusform>Ο δρόμος βγαίνει %2 από το ταμπλό στη %1, μετά από %n πλακίδιο</numerusform>
            <numerusform>Ο δρόμος βγαίνει %2 από το ταμπλό στη %1, μετά από %n πλακίδια</numerusform>
        </translation>
    </message>
    <message>
        <source>then the road reaches the exit at %1</source>
        <translation>μετά ο δρόμος φτάνει στην έξοδο στη %1</translation>
    </message>
    <message numerus="yes">
        <source>then the road runs %n tile(s) and stops at %1</source>
        <extracomment>after a move that would open the road: %n its tiles then, %1 where it then stops</extracomment>
        <translation>
            <numerusform>μετά ο δρόμος συνεχίζει %n πλακίδιο και σταματά στη %1</numerusform>
            <numerusform>μετά ο δρόμος συνεχίζει %n πλακίδια και σταματά στη %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <extracomment>two parts of one piece of advice: %1 the move, %2 what follows it</extracomment>
        <translatorcomment>A comma, not a semicolon: in Greek &quot;;&quot; is the question mark.</translatorcomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Turn it once with R</source>
        <extracomment>advice on the tile just named, which blocks the road or leads it off the board; %1 is the key combination Shift+R, named by Qt in the player&apos;s language</extracomment>
        <translation>Γύρνα το μία φορά με το R</translation>
    </message>
    <message>
        <source>Turn it twice with R</source>
        <translation>Γύρνα το δύο φορές με το R</translation>
    </message>
    <message>
        <source>Slide in the tile from %1: %2</source>
        <extracomment>advice: %1 the place of a tile next to the empty place, %2 that tile (curve up left)</extracomment>
        <translation>Σύρε μέσα το πλακίδιο από τη %1: %2</translation>
    </message>
    <message>
        <source>Press the tent: it jumps to the empty place at %1</source>
        <extracomment>advice: %1 the empty place, wherever it is, into which the tent would jump</extracomment>
        <translation>Πάτα τη σκηνή: πηδάει στην κενή θέση στη %1</translation>
    </message>
    <message>
        <source>then slide in the tile from %1: %2</source>
        <extracomment>advice after the tent&apos;s jump: %1 the place of a tile that could then slide into the tent&apos;s place, %2 that tile (curve up left)</extracomment>
        <translation>μετά σύρε μέσα το πλακίδιο από τη %1: %2</translation>
    </message>
    <message>
        <source>No tile next to it joins the road as it lies</source>
        <extracomment>advice on the empty place that blocks the road: no tile beside it would join the road</extracomment>
        <translation>Κανένα πλακίδιο δίπλα της δεν ενώνεται με τον δρόμο όπως είναι</translation>
    </message>
    <message>
        <source>Road reaches the exit at %1!</source>
        <extracomment>said after a move that changed the road: it now reaches the exit at %1</extracomment>
        <translation>Ο δρόμος φτάνει στην έξοδο στη %1!</translation>
    </message>
    <message>
        <source>New game; the car waits until you press G</source>
        <translation>Νέο παιχνίδι. Το αυτοκίνητο περιμένει μέχρι να πατήσεις G</translation>
    </message>
    <message>
        <source>New game; the car leaves in %1 seconds</source>
        <translation>Νέο παιχνίδι. Το αυτοκίνητο ξεκινά σε %1 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Exit: %1</source>
        <extracomment>the one exit of a new game: %1 its place</extracomment>
        <translation>Έξοδος: %1</translation>
    </message>
    <message>
        <source>Exit %1: %2</source>
        <translation>Έξοδος %1: %2</translation>
    </message>
    <message>
        <source>. </source>
        <extracomment>between the sentences of one announcement</extracomment>
        <translation>. </translation>
    </message>
    <message>
        <source>Turn it back with %1</source>
        <translation>Γύρνα το πίσω με το %1</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <extracomment>the countdown before the car leaves, said at 10 and 5 seconds and in its last three</extracomment>
        <translation>
            <numerusform>%n δευτερόλεπτο</numerusform>
            <numerusform>%n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) to the exit at %1</source>
        <extracomment>terse speech, W: %n road tiles up to the exit at %1 (&quot;2 8&quot;)</extracomment>
        <translation>
            <numerusform>%n πλακίδιο ως την έξοδο %1</numerusform>
            <numerusform>%n πλακίδια ως την έξοδο %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), tent at %1</source>
        <extracomment>terse speech, W: %n road tiles, then the tent at %1 (&quot;2 6&quot;) blocks the road</extracomment>
        <translatorcomment>Terse places are bare numbers (&quot;2 6&quot;), so they take &quot;στο&quot;, not the &quot;στη&quot; of &quot;στη γραμμή&quot;.</translatorcomment>
        <translation>
            <numerusform>%n πλακίδιο, σκηνή στο %1</numerusform>
            <numerusform>%n πλακίδια, σκηνή στο %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), empty place at %1</source>
        <translation>
            <numerusform>%n πλακίδιο, κενή θέση στο %1</numerusform>
            <numerusform>%n πλακίδια, κενή θέση στο %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), blocked at %1: %2, heading %3</source>
        <extracomment>terse speech, W: %n road tiles, then %1 (&quot;2 6&quot;) blocks it: %2 its tile&apos;s open sides (&quot;up left&quot;), %3 the way the road heads into it (left, right, up, down)</extracomment>
        <translation>
            <numerusform>%n πλακίδιο, κλείνει στο %1: %2, πηγαίνοντας %3</numerusform>
            <numerusform>%n πλακίδια, κλείνει στο %1: %2, πηγαίνοντας %3</numerusform>
        </translation>
    </message>
    <message>
        <source>Leaves the board at once, heading %1</source>
        <extracomment>terse speech, W: the road leaves the board before its first tile, heading %1</extracomment>
        <translation>Βγαίνει κατευθείαν %1 από το ταμπλό</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), leaves the board at %1, heading %2</source>
        <extracomment>terse speech, W: %n road tiles, the last at %1 (&quot;5 1&quot;), from where the road leaves the board heading %2 (left, right, up, down)</extracomment>
        <translation>
            <numerusform>%n πλακίδιο, βγαίνει %2 από το ταμπλό στο %1</numerusform>
            <numerusform>%n πλακίδια, βγαίνει %2 από το ταμπλό στο %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), loops back to %1</source>
        <translation>
            <numerusform>%n πλακίδιο, γυρνά πίσω στο %1</numerusform>
            <numerusform>%n πλακίδια, γυρνά πίσω στο %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn once</source>
        <extracomment>terse advice on the tile just named: turn it once with R, twice, or back with %1 (Shift+R)</extracomment>
        <translation>Γύρνα το μία φορά</translation>
    </message>
    <message>
        <source>Turn twice</source>
        <translation>Γύρνα το δύο φορές</translation>
    </message>
    <message>
        <source>Turn back with %1</source>
        <translation>Γύρνα το πίσω με το %1</translation>
    </message>
    <message>
        <source>Slide in %1: %2</source>
        <extracomment>terse advice: slide in the tile from %1 (&quot;3 4&quot;), %2 its open sides (&quot;down left&quot;)</extracomment>
        <translation>Σύρε το %1: %2</translation>
    </message>
    <message>
        <source>Tent to %1</source>
        <extracomment>terse advice: press the tent, which jumps to the empty place at %1 (&quot;3 4&quot;)</extracomment>
        <translation>Σκηνή στο %1</translation>
    </message>
    <message>
        <source>%1, then slide in %2: %3</source>
        <extracomment>terse advice after the tent&apos;s jump: %1 the tent&apos;s advice, then slide in the tile from %2 (&quot;3 4&quot;), %3 its open sides</extracomment>
        <translation>%1, μετά σύρε το %2: %3</translation>
    </message>
    <message>
        <source>Exit %1 reached!</source>
        <extracomment>terse speech after a move: the road now reaches the exit at %1 (&quot;1 8&quot;)</extracomment>
        <translation>Έφτασε στην έξοδο %1!</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), leaves %1</source>
        <extracomment>terse speech after a move: %n road tiles, the last at %1 (&quot;5 1&quot;), from where the road leaves the board</extracomment>
        <translation>
            <numerusform>%n πλακίδιο, έξω %1</numerusform>
            <numerusform>%n πλακίδια, έξω %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Road now %n tile(s); leaves the board at %1, heading %2</source>
        <extracomment>said after a move that changed the road: %n its tiles now, %1 its last place, %2 the way it leaves the board there (left, right, up, down)</extracomment>
        <translation>
            <numerusform>Ο δρόμος έχει τώρα %n πλακίδιο και βγαίνει %2 από το ταμπλό στη %1</numerusform>
            <numerusform>Ο δρόμος έχει τώρα %n πλακίδια και βγαίνει %2 από το ταμπλό στη %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), loops %1</source>
        <translation>
            <numerusform>%n πλακίδιο, κύκλος %1</numerusform>
            <numerusform>%n πλακίδια, κύκλος %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Road now %n tile(s); loops back to %1</source>
        <extracomment>said after a move that changed the road: it runs %n tiles, then comes back into itself at %1</extracomment>
        <translation>
            <numerusform>Ο δρόμος έχει τώρα %n πλακίδιο και γυρνά πίσω στη %1</numerusform>
            <numerusform>Ο δρόμος έχει τώρα %n πλακίδια και γυρνά πίσω στη %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), blocked %1</source>
        <extracomment>terse speech after a move: %n road tiles, then the place %1 (&quot;5 1&quot;) that the road cannot enter (a tent, the empty place or a closed side)</extracomment>
        <translation>
            <numerusform>%n πλακίδιο, κλείνει %1</numerusform>
            <numerusform>%n πλακίδια, κλείνει %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Road now %n tile(s); blocked at %1</source>
        <extracomment>said after a move that changed the road: %n its tiles now, %1 the place it cannot enter (a tent, the empty place or a closed side)</extracomment>
        <translation>
            <numerusform>Ο δρόμος έχει τώρα %n πλακίδιο και κλείνει στη %1</numerusform>
            <numerusform>Ο δρόμος έχει τώρα %n πλακίδια και κλείνει στη %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Slid %1</source>
        <extracomment>terse speech after the tile under the cursor slid; %1 the way it moved</extracomment>
        <translation>Σύρθηκε %1</translation>
    </message>
    <message>
        <source>Tent jumped</source>
        <extracomment>terse speech: the tent under the cursor jumped into the empty place, which is now under the cursor</extracomment>
        <translatorcomment>Without the article, as a headline says it: a tent&apos;s jump and the road&apos;s news fit the seven words of a move.</translatorcomment>
        <translation>Σκηνή πήδηξε</translation>
    </message>
    <message>
        <source>Not beside the empty place</source>
        <extracomment>terse speech: the tile under the cursor cannot slide, as it is not beside the empty place</extracomment>
        <translation>Δεν είναι δίπλα στην κενή θέση</translation>
    </message>
    <message>
        <source>New game, untimed</source>
        <extracomment>terse speech: a new game whose car waits until the player sends it</extracomment>
        <translation>Νέο παιχνίδι, χωρίς αντίστροφη μέτρηση</translation>
    </message>
    <message>
        <source>New game, %1 seconds</source>
        <translation>Νέο παιχνίδι, %1 δευτερόλεπτα</translation>
    </message>
    <message>
        <source>Exits: %1</source>
        <extracomment>terse speech: the exits of a new game, nearest the road&apos;s end first: %1 their places (&quot;1 8; 3 8&quot;)</extracomment>
        <translation>Έξοδοι: %1</translation>
    </message>
    <message>
        <source>; </source>
        <translatorcomment>A comma, not a semicolon: in Greek &quot;;&quot; is the question mark.</translatorcomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Empty: %1</source>
        <extracomment>terse speech: where the empty place of a new game is, %1 (&quot;2 4&quot;)</extracomment>
        <translation>Κενή θέση: %1</translation>
    </message>
    <message>
        <source>The empty place is at %1</source>
        <extracomment>where the empty place of a new game is: %1 its place (row 2, column 4)</extracomment>
        <translation>Η κενή θέση είναι στη %1</translation>
    </message>
    <message>
        <source>No row %1: rows 1 to 6</source>
        <extracomment>the player typed a row number that the board does not have; %1 is it, and the board&apos;s rows are numbered 1 to 6</extracomment>
        <translation>Δεν υπάρχει γραμμή %1: γραμμές 1 ως 6</translation>
    </message>
    <message>
        <source>No column %1: columns 1 to 8</source>
        <extracomment>the player typed a row, then a column number that the board does not have; %1 is it</extracomment>
        <translation>Δεν υπάρχει στήλη %1: στήλες 1 ως 8</translation>
    </message>
    <message>
        <source>longer countdown, now no countdown</source>
        <extracomment>the button that lengthens the countdown, which is now off: the car waits until it is sent</extracomment>
        <translation>μεγαλύτερη αντίστροφη μέτρηση, τώρα χωρίς αντίστροφη μέτρηση</translation>
    </message>
    <message>
        <source>shorter countdown, now no countdown</source>
        <translation>μικρότερη αντίστροφη μέτρηση, τώρα χωρίς αντίστροφη μέτρηση</translation>
    </message>
    <message numerus="yes">
        <source>longer countdown, now %n second(s)</source>
        <extracomment>the button that lengthens the countdown; %n the countdown it now shows</extracomment>
        <translation>
            <numerusform>μεγαλύτερη αντίστροφη μέτρηση, τώρα %n δευτερόλεπτο</numerusform>
            <numerusform>μεγαλύτερη αντίστροφη μέτρηση, τώρα %n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shorter countdown, now %n second(s)</source>
        <extracomment>the button that shortens the countdown; %n the countdown it now shows</extracomment>
        <translation>
            <numerusform>μικρότερη αντίστροφη μέτρηση, τώρα %n δευτερόλεπτο</numerusform>
            <numerusform>μικρότερη αντίστροφη μέτρηση, τώρα %n δευτερόλεπτα</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TopTen</name>
    <message>
        <source>You failed to make it to the Top Ten</source>
        <extracomment>shown under the banner after a win whose points are too few for the top-ten table</extracomment>
        <translation>Δεν μπήκες στην πρώτη δεκάδα</translation>
    </message>
    <message>
        <source>Your points is ranked #%1 in the Top Ten</source>
        <extracomment>shown under the banner after a win that enters the top-ten table; %1 is the rank, 1 to 10</extracomment>
        <translatorcomment>The English slip (&quot;points is&quot;) is not copied, and &quot;#&quot; is not used for ranks in Greek: &quot;θέση&quot; (place) is.</translatorcomment>
        <translation>Οι πόντοι σου πήραν τη θέση %1 στην πρώτη δεκάδα</translation>
    </message>
    <message>
        <source>No countdown, so no place in the Top Ten</source>
        <extracomment>shown under the banner after a win without countdown</extracomment>
        <translation>Χωρίς αντίστροφη μέτρηση, δεν μπαίνεις στην πρώτη δεκάδα</translation>
    </message>
</context>
<context>
    <name>UntimedTable</name>
    <message>
        <source>no name</source>
        <extracomment>in the table of wins without countdown, for a player who typed no name</extracomment>
        <translation>χωρίς όνομα</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <extracomment>a row of the table of wins without countdown: %1 the row&apos;s number, %2 the player&apos;s name, %3 the moves they made (&quot;8 moves&quot;)</extracomment>
        <translation>%1. %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n κίνηση</numerusform>
            <numerusform>%n κινήσεις</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, fewest %2</source>
        <extracomment>a row of the table of wins without countdown, continued: %1 the row so far, %2 the fewest moves the board could have been won in</extracomment>
        <translatorcomment>&quot;ελάχιστες&quot; agrees with κινήσεις, the moves of the row before it.</translatorcomment>
        <translation>%1, ελάχιστες %2</translation>
    </message>
    <message>
        <source>Too many moves for the table without countdown</source>
        <extracomment>said after a win without countdown that took too many moves for its table</extracomment>
        <translation>Πάρα πολλές κινήσεις για τον πίνακα χωρίς αντίστροφη μέτρηση</translation>
    </message>
    <message>
        <source>Row %1 in the table without countdown</source>
        <extracomment>said after a win without countdown: %1 the row it took in their table, 1 to 10</extracomment>
        <translation>Θέση %1 στον πίνακα χωρίς αντίστροφη μέτρηση</translation>
    </message>
</context>
</TS>
