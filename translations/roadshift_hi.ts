<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>AboutBox</name>
    <message>
        <source>About Roadshift</source>
        <extracomment>the about box&apos;s title; keep the game&apos;s name Roadshift as it is</extracomment>
        <translation>Roadshift के बारे में</translation>
    </message>
    <message>
        <source>About</source>
        <extracomment>the about box&apos;s first tab, which shows the game&apos;s picture</extracomment>
        <translation>परिचय</translation>
    </message>
    <message>
        <source>Stats</source>
        <extracomment>the about box&apos;s second tab, with the numbers of games played, won and lost</extracomment>
        <translation>आँकड़े</translation>
    </message>
    <message>
        <source>This game (accumulative)</source>
        <extracomment>a heading in the statistics: the numbers below count every game since the first start</extracomment>
        <translatorcomment>Everyday Hindi with the English words Hindi players use in games (गेम, टाइल, बोर्ड, साउंड, स्कोर); the player is &quot;तुम&quot;, the friendly form.</translatorcomment>
        <translation>शुरू से अब तक</translation>
    </message>
    <message>
        <source>Number of times you opened this game </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>तुमने यह गेम कितनी बार खोला </translation>
    </message>
    <message>
        <source>Total number of games played until now </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>अब तक खेले गए कुल गेम </translation>
    </message>
    <message>
        <source>Total number of blocks the car pass through </source>
        <extracomment>a caption in the statistics, right-aligned beside its number: how many road tiles the car has driven over; keep the closing space</extracomment>
        <translation>कार कुल कितनी टाइलों से गुज़री </translation>
    </message>
    <message>
        <source>This session</source>
        <extracomment>a heading in the statistics: the numbers below count the games since the game was started</extracomment>
        <translation>इस बार</translation>
    </message>
    <message>
        <source>Number of games won </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>जीते गए गेम </translation>
    </message>
    <message>
        <source>Number of games lost </source>
        <extracomment>a caption in the statistics, right-aligned beside its number; keep the closing space</extracomment>
        <translation>हारे गए गेम </translation>
    </message>
    <message>
        <source>OK</source>
        <extracomment>the button that closes the about box</extracomment>
        <translation>ठीक है</translation>
    </message>
    <message>
        <source>No countdown</source>
        <extracomment>the about box&apos;s third tab: the table of wins without countdown, ranked by moves</extracomment>
        <translation>बिना उलटी गिनती</translation>
    </message>
    <message>
        <source>Wins without countdown, fewest moves first</source>
        <extracomment>the heading of the table of wins without countdown: fewest moves first, each with the fewest moves its board could have been won in</extracomment>
        <translation>बिना उलटी गिनती की जीतें, सबसे कम चालों वाली पहले</translation>
    </message>
    <message>
        <source>No win without countdown yet</source>
        <extracomment>the table of wins without countdown while it has none</extracomment>
        <translation>बिना उलटी गिनती की कोई जीत अभी नहीं</translation>
    </message>
</context>
<context>
    <name>Announcements</name>
    <message>
        <source>Speech brief</source>
        <extracomment>the game now speaks only events and answers, in short sentences, without the countdown&apos;s seconds</extracomment>
        <translation>बोलकर बताना: कम</translation>
    </message>
    <message>
        <source>Speech silent</source>
        <extracomment>the game&apos;s own announcements are off; the screen reader still reads the places</extracomment>
        <translation>बोलकर बताना: बंद</translation>
    </message>
    <message>
        <source>Speech full</source>
        <translation>बोलकर बताना: पूरा</translation>
    </message>
    <message>
        <source>Speech terse</source>
        <extracomment>the game now speaks in short sentences, for a player who knows the game</extracomment>
        <translatorcomment>The four levels: पूरा (full), छोटा (terse: short sentences for a player who knows the game), कम (brief: less is said), बंद (silent).</translatorcomment>
        <translation>बोलकर बताना: छोटा</translation>
    </message>
</context>
<context>
    <name>Announcer</name>
    <message>
        <source>. </source>
        <extracomment>between sentences the game says at the same moment (&quot;The car is off. You lost: ...&quot;)</extracomment>
        <translatorcomment>Hindi ends a sentence with the danda (।).</translatorcomment>
        <translation>। </translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Roadshift, a puzzle game: slide and turn road tiles to lead a car that drives by itself
into one of the exits.</source>
        <extracomment>the first lines of --help; keep the line break where a line would pass 80 characters</extracomment>
        <translation>Roadshift, एक पहेली गेम: सड़क की टाइलें खिसकाओ और घुमाओ, और अपने आप चलने वाली
कार को किसी एक मंज़िल तक पहुँचाओ।</translation>
    </message>
    <message>
        <source>Show this help and leave.</source>
        <extracomment>what --help does, in the list of options</extracomment>
        <translation>यह मदद दिखाकर बंद करो।</translation>
    </message>
    <message>
        <source>Show the version and leave.</source>
        <extracomment>what --version does, in the list of options</extracomment>
        <translation>वर्ज़न दिखाकर बंद करो।</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <extracomment>%1 is a word on the command line that is no option</extracomment>
        <translation>यह आर्ग्युमेंट समझ नहीं आया: &apos;%1&apos;।</translation>
    </message>
    <message>
        <source>%1: %2 Try &apos;%1 --help&apos;.
</source>
        <extracomment>%1 is the program&apos;s name, %2 says what was wrong with the command line</extracomment>
        <translation>%1: %2 &apos;%1 --help&apos; आज़माओ।
</translation>
    </message>
    <message>
        <source>roadshift: the answer could not be written: %1</source>
        <extracomment>on standard error when --help or --version could not print; %1 is the system&apos;s reason</extracomment>
        <translation>roadshift: जवाब लिखा नहीं जा सका: %1</translation>
    </message>
    <message>
        <source>Missing value after &apos;%1&apos;.</source>
        <extracomment>%1 is an option given without the value it needs, e.g. -platform</extracomment>
        <translation>&apos;%1&apos; के बाद कोई वैल्यू नहीं है।</translation>
    </message>
    <message>
        <source>Usage: %1 [options]
</source>
        <extracomment>%1 is the program&apos;s name; &quot;[options]&quot; stands for the options listed below</extracomment>
        <translation>इस्तेमाल: %1 [विकल्प]
</translation>
    </message>
    <message>
        <source>Without options the game starts. The options every Qt program takes,
such as -platform, -style and -reverse, are passed on to Qt.
</source>
        <translation>बिना विकल्प के गेम शुरू होता है। जो विकल्प हर Qt प्रोग्राम लेता है,
जैसे -platform, -style और -reverse, वे Qt को दे दिए जाते हैं।
</translation>
    </message>
</context>
<context>
    <name>FewestMoves</name>
    <message numerus="yes">
        <source>This board could be won in %n move(s)</source>
        <extracomment>after a game, under the banner and spoken: the fewest moves (slides, tent jumps and quarter turns) that would have won the board as it was dealt</extracomment>
        <translation>
            <numerusform>यह बोर्ड %n चाल में जीता जा सकता था</numerusform>
            <numerusform>यह बोर्ड %n चालों में जीता जा सकता था</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This board cannot be won in %n move(s) or fewer</source>
        <extracomment>after a game: the search found no win of %n moves or fewer on this board</extracomment>
        <translation>
            <numerusform>यह बोर्ड %n चाल या उससे कम में नहीं जीता जा सकता</numerusform>
            <numerusform>यह बोर्ड %n चालों या उससे कम में नहीं जीता जा सकता</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Winning this board takes at least %n move(s)</source>
        <extracomment>after a game: the search stopped before it found a win; every win takes %n moves or more</extracomment>
        <translation>
            <numerusform>यह बोर्ड जीतने में कम से कम %n चाल लगती है</numerusform>
            <numerusform>यह बोर्ड जीतने में कम से कम %n चालें लगती हैं</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>you used %n</source>
        <extracomment>after a won game, following the sentence on the fewest moves: the moves the player made</extracomment>
        <translation>
            <numerusform>तुम्हारी चालें: %n</numerusform>
            <numerusform>तुम्हारी चालें: %n</numerusform>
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
        <translation>%1 को एक बार घुमाओ</translation>
    </message>
    <message>
        <source>Turn %1 twice</source>
        <translation>%1 को दो बार घुमाओ</translation>
    </message>
    <message>
        <source>Turn %1 back with %2</source>
        <translation>%1 को %2 से वापस घुमाओ</translation>
    </message>
    <message>
        <source>Turn the tile at %1 once with R</source>
        <extracomment>W&apos;s advice on a tile other than the one W has just named; %1 its place</extracomment>
        <translation>%1 वाली टाइल को R से एक बार घुमाओ</translation>
    </message>
    <message>
        <source>Turn the tile at %1 twice with R</source>
        <extracomment>W&apos;s advice on a tile other than the one W has just named; %1 its place</extracomment>
        <translation>%1 वाली टाइल को R से दो बार घुमाओ</translation>
    </message>
    <message>
        <source>Turn the tile at %1 back with %2</source>
        <extracomment>W&apos;s advice on a tile other than the one W has just named; %1 its place, %2 the key combination Shift+R, named by Qt in the player&apos;s language</extracomment>
        <translation>%1 वाली टाइल को %2 से वापस घुमाओ</translation>
    </message>
    <message>
        <source>Tent %1 to %2</source>
        <extracomment>terse speech, W&apos;s advice: press the tent at %1 (&quot;3 4&quot;); it jumps to the empty place at %2</extracomment>
        <translation>तंबू %1 से %2 पर</translation>
    </message>
    <message>
        <source>Press the tent at %1: it jumps to the empty place at %2</source>
        <extracomment>W&apos;s advice on a tent other than the one W has just named: %1 its place, %2 the empty place, wherever it is, into which it would jump</extracomment>
        <translation>%1 वाले तंबू को दबाओ: वह %2 पर खाली जगह में कूद जाएगा</translation>
    </message>
    <message numerus="yes">
        <source>Win in %n</source>
        <extracomment>terse speech, after W&apos;s advice: the fewest moves to a win from here</extracomment>
        <translation>
            <numerusform>%n चाल में जीत</numerusform>
            <numerusform>%n चालों में जीत</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>A win in %n move(s)</source>
        <extracomment>after W&apos;s advice: the fewest moves from the board as it is to a win, that move included</extracomment>
        <translation>
            <numerusform>%n चाल में जीत मिल सकती है</numerusform>
            <numerusform>%n चालों में जीत मिल सकती है</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 back</source>
        <extracomment>terse W&apos;s plan: turn the tile at %1 (&quot;2 6&quot;) back once, with Shift+R</extracomment>
        <translation>%1 वापस</translation>
    </message>
    <message>
        <source>%1 twice</source>
        <extracomment>terse W&apos;s plan: turn the tile at %1 (&quot;2 6&quot;) twice with R</extracomment>
        <translatorcomment>हर कदम में एक ही शब्द: दो बार घुमाने के लिए &quot;दोहरा&quot;.</translatorcomment>
        <translation>%1 दोहरा</translation>
    </message>
    <message>
        <source>%1 once</source>
        <extracomment>terse W&apos;s plan: turn the tile at %1 (&quot;2 6&quot;) once with R</extracomment>
        <translation>%1 घुमाओ</translation>
    </message>
    <message>
        <source>slide %1</source>
        <extracomment>terse W&apos;s plan: slide the tile at %1 (&quot;3 4&quot;) into the empty place next to it</extracomment>
        <translation>%1 खिसकाओ</translation>
    </message>
    <message>
        <source>tent %1</source>
        <extracomment>terse W&apos;s plan: press the tent at %1 (&quot;3 4&quot;), which jumps to the empty place</extracomment>
        <translation>तंबू %1</translation>
    </message>
    <message>
        <source>then W</source>
        <extracomment>terse W&apos;s plan, after its first six steps: press W again for the rest</extracomment>
        <translation>फिर W</translation>
    </message>
    <message numerus="yes">
        <source>Win in %n: %1</source>
        <extracomment>terse W: %n the moves a shortest win takes from here, %1 its steps one after the other (&quot;1 2 back; 2 2 once; slide 3 4&quot;)</extracomment>
        <translatorcomment>&quot;%n चाल में जीत&quot; चार शब्द हैं; यहाँ तीन ही आते हैं, इसलिए &quot;%n में जीत&quot;.</translatorcomment>
        <translation>
            <numerusform>%n में जीत: %1</numerusform>
            <numerusform>%n में जीत: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Fonts</name>
    <message>
        <source>roadshift: no installed font shows %1 (fonts-noto-cjk has it); playing in English
</source>
        <translation>roadshift: कोई भी इंस्टॉल किया हुआ फ़ॉन्ट %1 नहीं दिखाता (fonts-noto-cjk में है); गेम अंग्रेज़ी में चलेगा
</translation>
    </message>
</context>
<context>
    <name>HelpBox</name>
    <message>
        <source>How to play</source>
        <extracomment>the title of the box with the rules of the game</extracomment>
        <translation>कैसे खेलें</translation>
    </message>
    <message>
        <source>Objective</source>
        <extracomment>a heading in the rules: what the game is about</extracomment>
        <translation>लक्ष्य</translation>
    </message>
    <message>
        <source>When the countdown reaches zero, your car will start moving. You must set a proper path for the car to move around. For each tile of road it pass through, you will gain 10 points.</source>
        <extracomment>in the rules, beside a picture of the countdown; its room holds about a third more than the English, no more</extracomment>
        <translatorcomment>The English grammar slip (&quot;it pass&quot;) is not copied. &quot;अंक&quot; (points) is used throughout, as in Hindi sports news.</translatorcomment>
        <translation>जब उलटी गिनती शून्य पर पहुँचेगी, तुम्हारी कार चल पड़ेगी। कार के लिए सही सड़क बनाओ। कार सड़क की जिस भी टाइल से गुज़रेगी, हर टाइल के 10&#xa0;अंक मिलेंगे।</translation>
    </message>
    <message>
        <source>You will win the game if you successfully guided the car to reach the &quot;exit point&quot;.</source>
        <extracomment>in the rules, beside a picture of an exit</extracomment>
        <translatorcomment>Written so that it has no grammatical gender: &quot;जीत तुम्हारी&quot; (the win is yours) instead of &quot;तुम जीत जाओगे/जाओगी&quot;.</translatorcomment>
        <translation>कार को “मंज़िल” तक पहुँचा दो, तो जीत तुम्हारी!</translation>
    </message>
    <message>
        <source>How to play?</source>
        <extracomment>a heading in the rules, over the mouse buttons&apos; use</extracomment>
        <translation>कंट्रोल</translation>
    </message>
    <message>
        <source>Use LEFT MOUSE BUTTON to shift the road into the blank tile.</source>
        <extracomment>in the rules: a left click on a tile beside the empty place slides it there; its room holds about a third more than the English, no more</extracomment>
        <translation>माउस के बाएँ बटन से टाइल को खाली जगह में खिसकाओ।</translation>
    </message>
    <message>
        <source>Use RIGHT MOUSE BUTTON to rotate the road clockwise.</source>
        <extracomment>in the rules: a right click on a tile turns it a quarter turn</extracomment>
        <translation>माउस के दाएँ बटन से टाइल को घड़ी की सुई की दिशा में घुमाओ।</translation>
    </message>
    <message>
        <source>Get the idea?</source>
        <extracomment>the last heading in the rules: have you understood?</extracomment>
        <translatorcomment>&quot;समझ गए?&quot; would be masculine; &quot;बात समझ में आई?&quot; is not.</translatorcomment>
        <translation>बात समझ में आई?</translation>
    </message>
    <message>
        <source>I know you&apos;re a smart fellow! Enjoy! ^_^</source>
        <extracomment>the rules&apos; friendly last words with a smiling face ^_^; translate in spirit</extracomment>
        <translation>मुझे पता है, तुम बहुत होशियार हो! मज़े करो!&#xa0;^_^</translation>
    </message>
    <message>
        <source>OK! Got it!</source>
        <extracomment>the button that closes the rules: I have understood</extracomment>
        <translatorcomment>&quot;समझ गया/गई&quot; is gendered; &quot;समझ आया&quot; (it made sense) is not.</translatorcomment>
        <translation>ठीक है, समझ आया!</translation>
    </message>
    <message>
        <source>M turns the sounds off and on.</source>
        <extracomment>follows the keys paragraph; the speaker button left of the board does the same</extracomment>
        <translation>M साउंड को बंद और फिर चालू करता है।</translation>
    </message>
    <message>
        <source>%1 turns the tile back. B goes to the place that stops the road; X again goes on to the next exit.</source>
        <extracomment>follows the keys paragraph; %1 is the key combination Shift+R, named by Qt in the player&apos;s language</extracomment>
        <translation>%1 टाइल को वापस घुमाता है। B उस जगह पर ले जाता है जहाँ सड़क रुकती है; X दोबारा दबाने पर अगली मंज़िल पर ले जाता है।</translation>
    </message>
    <message>
        <source>Two digits go to a place: first its row, then its column.</source>
        <extracomment>follows the keys paragraph: two digit keys typed one after the other</extracomment>
        <translatorcomment>&quot;नंबर की दो कीज़&quot; (two number keys): &quot;अंक&quot; would also mean the points.</translatorcomment>
        <translation>नंबर की दो कीज़ एक जगह पर ले जाती हैं: पहले उसकी पंक्ति, फिर उसका कॉलम।</translation>
    </message>
    <message>
        <source>W also names what blocks the road and the first move of a shortest win. A road piece is named by its open sides, in the order up, right, down, left.</source>
        <extracomment>follows the keys paragraph</extracomment>
        <translation>W यह भी बताता है कि सड़क को क्या रोक रहा है और सबसे छोटी जीत की पहली चाल कौन-सी है। सड़क के टुकड़े का नाम उसकी खुली तरफ़ों से होता है, इस क्रम में: ऊपर, दाएँ, नीचे, बाएँ।</translation>
    </message>
    <message>
        <source>Wins without countdown have a table of their own in About Game, fewest moves first.</source>
        <extracomment>follows the keys paragraph: where wins of games without countdown are ranked</extracomment>
        <translation>बिना उलटी गिनती की जीतों की अपनी अलग तालिका “गेम के बारे में” में है, सबसे कम चालों वाली पहले।</translation>
    </message>
    <message>
        <source>Keys: the arrows move over the board and read each place. %1 slides the tile, or makes the tent jump. R turns the tile. W tells where the road leads. C tells where the car is. %2 with an arrow reads the whole row or column. %3 goes to the car, E to the empty place, X to the nearest exit. G sends the car off now. P pauses. N or F2 starts a game. %4 puts the banner away. V sets the speech full, terse, brief or silent. %5 moves between the board and the buttons. F1 is this help; %6 leaves.</source>
        <extracomment>the keys: %1 Space, %2 Shift, %3 Home, %4 Escape, %5 Tab, %6 Ctrl+Q, each named by Qt in the player&apos;s language (&quot;Leertaste&quot;, &quot;Umschalt&quot;, &quot;Pos1&quot;, &quot;Esc&quot;, &quot;Tab&quot;, &quot;Strg+Q&quot;)</extracomment>
        <translation>कीज़: तीर वाली कीज़ से बोर्ड पर घूमो, हर जगह पढ़कर सुनाई जाती है। %1 टाइल को खिसकाता है या तंबू को कुदाता है। R टाइल को घुमाता है। W बताता है कि सड़क कहाँ जाती है। C बताता है कि कार कहाँ है। %2 के साथ तीर पूरी पंक्ति या कॉलम पढ़ता है। %3 कार पर ले जाता है, E खाली जगह पर, X सबसे पास की मंज़िल पर। G कार को अभी रवाना करता है। P गेम रोकता है। N या F2 नया गेम शुरू करता है। %4 बैनर हटाता है। V बोलकर बताने को पूरा, छोटा, कम या बंद करता है। %5 बोर्ड और बटनों के बीच ले जाता है। F1 यही मदद है; %6 गेम बंद करता है।</translation>
    </message>
</context>
<context>
    <name>Lettering</name>
    <message>
        <source>THE END!</source>
        <extracomment>lettered in capitals on every exit tile (a square of 60 px), on one or two lines split at the first space; keep it as short as the English</extracomment>
        <translatorcomment>The goal is &quot;मंज़िल&quot; (destination) throughout: &quot;कार को मंज़िल तक पहुँचाओ&quot; is how Hindi says it, and the tiles carry the same word.</translatorcomment>
        <translation>मंज़िल!</translation>
    </message>
    <message>
        <source>START</source>
        <extracomment>lettered on the small sign beside the board where the car starts; one short word</extracomment>
        <translatorcomment>&quot;शुरू&quot; (start), on the sign and on the START! button alike. The sign stacks the word&apos;s letters; in Devanagari a vowel sign must stay with its consonant (शु, रू).</translatorcomment>
        <translation>शुरू</translation>
    </message>
    <message>
        <source>Pts</source>
        <extracomment>lettered after the score&apos;s big digits: a short form of &quot;points&quot;, at most 3 letters</extracomment>
        <translatorcomment>&quot;अंक&quot; (points) is two letters wide, shorter than &quot;Pts&quot;.</translatorcomment>
        <translation>अंक</translation>
    </message>
    <message>
        <source>CLICK TO PLAY!</source>
        <extracomment>lettered in big capitals on the banner under the board before a game</extracomment>
        <translation>क्लिक करके खेलो!</translation>
    </message>
    <message>
        <source>SORRY! YOU LOST!</source>
        <extracomment>lettered in big capitals on the banner when the car has left the road</extracomment>
        <translatorcomment>&quot;हार हो गई&quot; (it is a loss) and &quot;जीत तुम्हारी&quot; (the win is yours) have no gender, unlike &quot;तुम हार गए/गई&quot;.</translatorcomment>
        <translation>ओह! हार हो गई!</translation>
    </message>
    <message>
        <source>CONGRATS! YOU WON!</source>
        <extracomment>lettered in big dancing capitals on the banner when the car has reached an exit</extracomment>
        <translation>शाबाश! कमाल!</translation>
    </message>
    <message>
        <source>GOOD LUCK!</source>
        <extracomment>lettered in big rainbow capitals on the banner while a game runs</extracomment>
        <translatorcomment>&quot;बेस्ट ऑफ़ लक!&quot; is what Indians wish before a game; the small line under it jokes &quot;...you will need a lot of luck&quot;.</translatorcomment>
        <translation>ऑल द बेस्ट!</translation>
    </message>
    <message>
        <source>...YOU NEED LOTS OF &apos;EM</source>
        <extracomment>the small line under &quot;GOOD LUCK!&quot;: a friendly joke, you will need lots of luck; translate in spirit, in capitals, short</extracomment>
        <translation>...ढेर सारा लगेगा</translation>
    </message>
    <message>
        <source>Left-Click on the tile to move it from point A to point B</source>
        <extracomment>caption under the rules&apos; first picture: a tile slides into the empty place next to it, from A to B; three short lines at most</extracomment>
        <translation>टाइल पर बायाँ क्लिक करके उसे A से B पर ले जाओ</translation>
    </message>
    <message>
        <source>Right-click on the tile to rotate it clockwise</source>
        <extracomment>caption under the rules&apos; second picture; three short lines at most</extracomment>
        <translation>टाइल पर दायाँ क्लिक करके उसे घड़ी की सुई की दिशा में घुमाओ</translation>
    </message>
    <message>
        <source>Guide the moving car from START until THE END!</source>
        <extracomment>caption under the rules&apos; third picture; START and THE END! name the sign and the exit tiles, write them as lettered there; three short lines at most</extracomment>
        <translation>चलती कार को शुरू से मंज़िल तक ले जाओ!</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <extracomment>lettered in big capitals on the cover over the board while the game is paused</extracomment>
        <translatorcomment>&quot;रुका हुआ&quot; (paused), the word the screen reader says too.</translatorcomment>
        <translation>रुका हुआ</translation>
    </message>
    <message>
        <source>press P to play on</source>
        <extracomment>the smaller line under &quot;PAUSED&quot;; P is the key, keep it as P</extracomment>
        <translation>P दबाकर आगे खेलो</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>board</source>
        <extracomment>the name a screen reader gives the board of tiles, which the arrow keys move over</extracomment>
        <translation>बोर्ड</translation>
    </message>
    <message>
        <source>paused</source>
        <extracomment>the name a screen reader gives the cover over the board while the game is paused</extracomment>
        <translation>रुका हुआ</translation>
    </message>
    <message>
        <source>Roadshift v%1</source>
        <extracomment>the window&apos;s title: keep the game&apos;s name Roadshift as it is; %1 is the version, e.g. 1.00</extracomment>
        <translation>Roadshift v%1</translation>
    </message>
    <message>
        <source>START!</source>
        <extracomment>the red word to click under the board that starts a game; very short (about 7 letters)</extracomment>
        <translation>शुरू!</translation>
    </message>
    <message>
        <source>About Game</source>
        <extracomment>a button that opens the about box with the statistics</extracomment>
        <translation>गेम के बारे में</translation>
    </message>
    <message>
        <source>How to Play</source>
        <extracomment>a button that opens the rules of the game</extracomment>
        <translation>कैसे खेलें</translation>
    </message>
    <message>
        <source>Exit game</source>
        <extracomment>a button that closes the game</extracomment>
        <translation>गेम बंद करो</translation>
    </message>
    <message>
        <source>Number of exitpoint</source>
        <extracomment>the heading over the number of exits on the board, 1 to 4</extracomment>
        <translation>कितनी मंज़िलें</translation>
    </message>
    <message>
        <source>More exit points means more chance of winning the game!</source>
        <extracomment>the tooltip of the heading over the number of exits</extracomment>
        <translation>ज़्यादा मंज़िलें, जीतने के ज़्यादा मौके!</translation>
    </message>
    <message>
        <source>difficult</source>
        <extracomment>a placeholder under the number of exits, replaced by a difficulty name at once
----------
a placeholder under the countdown, replaced by a joke at once</extracomment>
        <translation>मुश्किल</translation>
    </message>
    <message>
        <source>Car move after...</source>
        <extracomment>the heading over the countdown: how many seconds pass before the car drives off</extracomment>
        <translation>कार चलने में...</translation>
    </message>
    <message>
        <source>Enuff time for you to think ahead and built the path?</source>
        <extracomment>the countdown&apos;s tooltip, playfully misspelt (&quot;enough&quot;, &quot;build&quot;); a joke, translate in spirit</extracomment>
        <translatorcomment>The English misspells on purpose (&quot;Enuff&quot;, &quot;built&quot;); the Hindi writes the spoken forms &quot;सोचके&quot; and &quot;रस्ता&quot;, as a child would.</translatorcomment>
        <translation>इतना टाइम काफ़ी है आगे सोचके रस्ता बनाने को?</translation>
    </message>
    <message>
        <source>sec</source>
        <extracomment>short for seconds, beside the countdown&apos;s number; at most 3 letters</extracomment>
        <translatorcomment>&quot;से.&quot; is the usual short form of सेकंड (seconds) beside a number.</translatorcomment>
        <translation>से.</translation>
    </message>
    <message>
        <source>Your name here</source>
        <extracomment>the heading over the box where the player types a name for the top-ten table</extracomment>
        <translation>अपना नाम यहाँ लिखो</translation>
    </message>
    <message>
        <source>This name may get into the TOP TEN!</source>
        <extracomment>the name box&apos;s tooltip; TOP TEN is the table of the best scores</extracomment>
        <translation>यह नाम टॉप टेन में आ सकता है!</translation>
    </message>
    <message>
        <source>Your Name</source>
        <extracomment>the name box&apos;s first text, which enters the top-ten table if the player does not change it; at most 14 characters</extracomment>
        <translation>तुम्हारा नाम</translation>
    </message>
    <message>
        <source>TOP</source>
        <extracomment>the first word of the top-ten table&apos;s heading &quot;TOP TEN&quot;, on its own line; very short</extracomment>
        <translatorcomment>The heading reads टॉप / 10, &quot;टॉप टेन&quot;, the words Hindi players use for such a table.</translatorcomment>
        <translation>टॉप</translation>
    </message>
    <message>
        <source>TEN</source>
        <extracomment>the second word of the top-ten table&apos;s heading &quot;TOP TEN&quot;, on its own line; very short</extracomment>
        <translatorcomment>The heading reads टॉप / 10, &quot;टॉप टेन&quot;, the words Hindi players use for such a table.</translatorcomment>
        <translation>10</translation>
    </message>
    <message>
        <source>fewer exits</source>
        <extracomment>the name a screen reader gives the &quot;&lt;&quot; button beside the number of exits</extracomment>
        <translation>कम मंज़िलें</translation>
    </message>
    <message>
        <source>more exits</source>
        <extracomment>the name a screen reader gives the &quot;&gt;&quot; button beside the number of exits</extracomment>
        <translation>ज़्यादा मंज़िलें</translation>
    </message>
    <message>
        <source>car</source>
        <extracomment>the name a screen reader gives the little car on the board</extracomment>
        <translation>कार</translation>
    </message>
    <message>
        <source>Sound</source>
        <extracomment>the sound switch&apos;s name for a screen reader and its tooltip</extracomment>
        <translation>साउंड</translation>
    </message>
    <message>
        <source>Sound is on: click or press M to silence it</source>
        <translation>साउंड चालू है: बंद करने के लिए क्लिक करो या M दबाओ</translation>
    </message>
    <message>
        <source>Sound is off: click or press M to hear it</source>
        <translation>साउंड बंद है: सुनने के लिए क्लिक करो या M दबाओ</translation>
    </message>
</context>
<context>
    <name>PlaceNames</name>
    <message>
        <source>tent</source>
        <extracomment>the obstacle tile, drawn as a tent on grass; it jumps into the empty place</extracomment>
        <translation>तंबू</translation>
    </message>
    <message>
        <source>START sign</source>
        <translatorcomment>&quot;निशान&quot; (marker): &quot;बोर्ड&quot; is the game board here.</translatorcomment>
        <translation>शुरू का निशान</translation>
    </message>
    <message>
        <source>plain tile</source>
        <translation>बिना सड़क की टाइल</translation>
    </message>
    <message>
        <source>START, the car waits here</source>
        <extracomment>the sign left of the top-left place, where the car enters the board</extracomment>
        <translation>शुरू, कार यहाँ इंतज़ार करती है</translation>
    </message>
    <message>
        <source>START</source>
        <translation>शुरू</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>between two places of a row or column read at once</extracomment>
        <translation>; </translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>पंक्ति %1, कॉलम %2</translation>
    </message>
    <message>
        <source>%1, row %2, column %3, car here</source>
        <extracomment>a board place: %1 what lies there, then its row and column</extracomment>
        <translation>%1, पंक्ति %2, कॉलम %3, कार यहाँ है</translation>
    </message>
    <message>
        <source>%1, row %2, column %3</source>
        <translation>%1, पंक्ति %2, कॉलम %3</translation>
    </message>
    <message>
        <source>left</source>
        <extracomment>a direction on the board, as in &quot;facing left&quot;</extracomment>
        <translatorcomment>Directions are the plain adverbs बाएँ, दाएँ, ऊपर, नीचे, one word each as in the curve names, so that a terse move&apos;s answer stays short; they fit every sentence they go into (&quot;%2 जा रही है&quot;, &quot;टाइल %1 खिसकी&quot;, &quot;%1 बोर्ड से बाहर निकलती है&quot;).</translatorcomment>
        <translation>बाएँ</translation>
    </message>
    <message>
        <source>right</source>
        <translation>दाएँ</translation>
    </message>
    <message>
        <source>up</source>
        <translation>ऊपर</translation>
    </message>
    <message>
        <source>down</source>
        <translation>नीचे</translation>
    </message>
    <message>
        <source>row %1: %2</source>
        <extracomment>a whole row read at once, left to right; %2 lists its eight places, each with its column</extracomment>
        <translation>पंक्ति %1: %2</translation>
    </message>
    <message>
        <source>column %1: %2</source>
        <extracomment>a whole column read at once, top to bottom; %2 lists its six places, each with its row</extracomment>
        <translation>कॉलम %1: %2</translation>
    </message>
    <message>
        <source>%1 %2, car</source>
        <extracomment>one place in a row or column read at once: %1 its number in the row or column (a column number in a row, a row number in a column), %2 what lies there</extracomment>
        <translation>%1 %2, कार</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>empty</source>
        <extracomment>the one place without a tile, into which a tile next to it can slide</extracomment>
        <translation>खाली जगह</translation>
    </message>
    <message>
        <source>straight across</source>
        <extracomment>a straight road from the left side to the right side</extracomment>
        <translatorcomment>Straights are named आड़ी (horizontal) and खड़ी (vertical), the everyday words.</translatorcomment>
        <translation>आड़ी सीधी सड़क</translation>
    </message>
    <message>
        <source>straight up down</source>
        <extracomment>a straight road from the top side to the bottom side</extracomment>
        <translation>खड़ी सीधी सड़क</translation>
    </message>
    <message>
        <source>crossing</source>
        <extracomment>two straight roads across each other; the car goes straight on</extracomment>
        <translation>चौराहा</translation>
    </message>
    <message>
        <source>curve right down</source>
        <extracomment>a curve is named by the two sides it opens, always in the order up, right, down, left</extracomment>
        <translatorcomment>Curves are named by their open sides in the order up, right, down, left, as the help says.</translatorcomment>
        <translation>मोड़ दाएँ नीचे</translation>
    </message>
    <message>
        <source>curve down left</source>
        <translation>मोड़ नीचे बाएँ</translation>
    </message>
    <message>
        <source>curve up right</source>
        <translation>मोड़ ऊपर दाएँ</translation>
    </message>
    <message>
        <source>curve up left</source>
        <translation>मोड़ ऊपर बाएँ</translation>
    </message>
    <message>
        <source>exit</source>
        <extracomment>the goal tile; the car wins as it drives in from any side</extracomment>
        <translation>मंज़िल</translation>
    </message>
    <message>
        <source>no game yet, row %1, column %2</source>
        <extracomment>a board place before the first game, when the tiles are only a decoration</extracomment>
        <translation>अभी कोई गेम नहीं, पंक्ति %1, कॉलम %2</translation>
    </message>
    <message>
        <source>right left</source>
        <extracomment>terse speech: a straight road, named only by the sides it opens, in the order up, right, down, left</extracomment>
        <translatorcomment>Terse tile names are the two side words of the curve names (मोड़ दाएँ नीचे...), so a cursor step stays within five words.</translatorcomment>
        <translation>दाएँ बाएँ</translation>
    </message>
    <message>
        <source>up down</source>
        <extracomment>terse speech: a straight road from the top side to the bottom side</extracomment>
        <translation>ऊपर नीचे</translation>
    </message>
    <message>
        <source>right down</source>
        <extracomment>terse speech: a curve, named only by the two sides it opens</extracomment>
        <translation>दाएँ नीचे</translation>
    </message>
    <message>
        <source>down left</source>
        <translation>नीचे बाएँ</translation>
    </message>
    <message>
        <source>up right</source>
        <translation>ऊपर दाएँ</translation>
    </message>
    <message>
        <source>up left</source>
        <translation>ऊपर बाएँ</translation>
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
        <translation>%1: %2, कार</translation>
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
        <translation>खेलना शुरू करने के लिए यहाँ क्लिक करो</translation>
    </message>
    <message>
        <source>Click here to replay</source>
        <extracomment>the banner&apos;s tooltip after a lost game</extracomment>
        <translation>फिर से खेलने के लिए यहाँ क्लिक करो</translation>
    </message>
    <message>
        <source>Click here to play again</source>
        <extracomment>the banner&apos;s tooltip after a won game</extracomment>
        <translation>एक बार और खेलने के लिए यहाँ क्लिक करो</translation>
    </message>
    <message>
        <source>Click here to cancel this game</source>
        <extracomment>the banner&apos;s tooltip while a game runs</extracomment>
        <translation>यह गेम रद्द करने के लिए यहाँ क्लिक करो</translation>
    </message>
    <message>
        <source>Ultra Hard!</source>
        <extracomment>difficulty shown under the number of exits when there is 1 exit; a playful word, translate in spirit</extracomment>
        <translation>सुपर मुश्किल!</translation>
    </message>
    <message>
        <source>Medium</source>
        <extracomment>difficulty shown under the number of exits when there are 2 exits</extracomment>
        <translation>मीडियम</translation>
    </message>
    <message>
        <source>Novice</source>
        <extracomment>difficulty shown under the number of exits when there are 3 exits</extracomment>
        <translation>नौसिखिया</translation>
    </message>
    <message>
        <source>Kids Only</source>
        <extracomment>difficulty shown under the number of exits when there are 4 exits; a playful joke: this is the easiest setting</extracomment>
        <translatorcomment>Joke in spirit: &quot;बच्चों का खेल&quot; (child&apos;s play) says both &quot;for kids&quot; and &quot;dead easy&quot;.</translatorcomment>
        <translation>बच्चों का खेल</translation>
    </message>
    <message>
        <source>Walk the dog 1st!</source>
        <extracomment>shown under a countdown of 50 seconds or more: so much time that you could walk the dog first; a joke, translate in spirit, short</extracomment>
        <translation>पहले कुत्ते को घुमा लाओ!</translation>
    </message>
    <message>
        <source>Sit Down and Relax</source>
        <extracomment>shown under a countdown of 40 to 49 seconds: plenty of time; translate in spirit, short</extracomment>
        <translation>आराम से बैठो</translation>
    </message>
    <message>
        <source>Take it Easy</source>
        <extracomment>shown under a countdown of 30 to 39 seconds; translate in spirit, short</extracomment>
        <translation>कोई जल्दी नहीं</translation>
    </message>
    <message>
        <source>Think Faster!</source>
        <extracomment>shown under a countdown of 20 to 29 seconds; translate in spirit, short</extracomment>
        <translation>जल्दी सोचो!</translation>
    </message>
    <message>
        <source>Mission Impossible!</source>
        <extracomment>shown under a countdown of 10 to 19 seconds, the hardest; a joke after the film title, translate in spirit, short</extracomment>
        <translatorcomment>The film is known in India under its English title.</translatorcomment>
        <translation>मिशन इम्पॉसिबल!</translation>
    </message>
    <message>
        <source>Time Stands Still!</source>
        <extracomment>shown under the countdown setting past 50 seconds: no countdown at all, the car waits until it is sent; a joke in the spirit of the others, short</extracomment>
        <translation>वक़्त थम गया!</translation>
    </message>
</context>
<context>
    <name>Records</name>
    <message>
        <source>roadshift: the records could not be saved in %1: %2</source>
        <extracomment>one line on standard error; %1 is a file, %2 the reason the system gave</extracomment>
        <translation>roadshift: रिकॉर्ड %1 में सेव नहीं हो सके: %2</translation>
    </message>
    <message>
        <source>the lock cannot be made</source>
        <translation>लॉक नहीं बन सका</translation>
    </message>
    <message>
        <source>the file system refused the write</source>
        <translation>फ़ाइल सिस्टम ने लिखने से मना कर दिया</translation>
    </message>
    <message>
        <source>it is not a plain file</source>
        <translation>यह साधारण फ़ाइल नहीं है</translation>
    </message>
    <message>
        <source>it is not a plain settings file; the game starts from its own settings and leaves it alone</source>
        <extracomment>on standard error, after &quot;passed over &lt;settings file&gt;:&quot;; a FIFO or a folder is there</extracomment>
        <translation>यह साधारण सेटिंग फ़ाइल नहीं है; गेम अपनी सेटिंग से शुरू होता है और इसे नहीं छूता</translation>
    </message>
    <message>
        <source>it holds no settings the game can read; the game starts from its own settings</source>
        <extracomment>on standard error, after &quot;passed over &lt;the settings file&gt;:&quot;; the file is damaged</extracomment>
        <translation>इसमें ऐसी कोई सेटिंग नहीं जो गेम पढ़ सके; गेम अपनी सेटिंग से शुरू होता है</translation>
    </message>
    <message>
        <source>roadshift: passed over %1: %2</source>
        <extracomment>one line on standard error; %1 is a file the game passed over, %2 why</extracomment>
        <translation>roadshift: %1 छोड़ दी गई: %2</translation>
    </message>
    <message>
        <source>roadshift: the settings could not be saved in %1: %2</source>
        <extracomment>one line on standard error; %1 is the settings file, %2 why it was not written</extracomment>
        <translation>roadshift: सेटिंग %1 में सेव नहीं हो सकीं: %2</translation>
    </message>
    <message>
        <source>it is a link to a file that is not the game&apos;s</source>
        <extracomment>why nothing was written: the settings or records file is a link to a file of another program&apos;s</extracomment>
        <translation>यह ऐसी फ़ाइल का लिंक है जो गेम की नहीं है</translation>
    </message>
    <message>
        <source>it is larger than any file the game writes</source>
        <extracomment>why a file was put aside: it is larger than any the game writes</extracomment>
        <translation>यह गेम की लिखी किसी भी फ़ाइल से बड़ी है</translation>
    </message>
    <message>
        <source>it holds nothing the game wrote</source>
        <extracomment>why a file was put aside: it holds nothing the game wrote</extracomment>
        <translation>इसमें गेम का लिखा कुछ भी नहीं है</translation>
    </message>
    <message>
        <source>roadshift: put %1 aside as %2: %3; the game starts a new one</source>
        <extracomment>one line on standard error; %1 is a file the game found in its place, %2 the new name it now has, %3 why it was put aside</extracomment>
        <translation>roadshift: %1 को %2 नाम से अलग रख दिया गया: %3; गेम नई फ़ाइल बनाता है</translation>
    </message>
</context>
<context>
    <name>SoundPlayer</name>
    <message>
        <source>roadshift: playing without sound: %1</source>
        <extracomment>one line on standard error when the game cannot play sound; %1 is why</extracomment>
        <translation>roadshift: बिना साउंड के खेल रहे हैं: %1</translation>
    </message>
    <message>
        <source>no sound device</source>
        <extracomment>why the game plays without sound, after &quot;playing without sound:&quot;</extracomment>
        <translation>कोई साउंड डिवाइस नहीं</translation>
    </message>
    <message>
        <source>the sound device cannot be used</source>
        <extracomment>why the game plays without sound, after &quot;playing without sound:&quot;</extracomment>
        <translation>साउंड डिवाइस इस्तेमाल नहीं हो सकता</translation>
    </message>
    <message>
        <source>the OpenAL library is missing</source>
        <extracomment>why the game plays without sound, after &quot;playing without sound:&quot;</extracomment>
        <translation>OpenAL लाइब्रेरी नहीं मिली</translation>
    </message>
</context>
<context>
    <name>SpokenNames</name>
    <message numerus="yes">
        <source>%n point(s)</source>
        <extracomment>a score read by a screen reader</extracomment>
        <translation>
            <numerusform>%n अंक</numerusform>
            <numerusform>%n अंक</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <extracomment>two sentences a screen reader says one after the other: %1 the first, which brings its own punctuation, %2 the second, which gets its full stop here</extracomment>
        <translation>%1 %2।</translation>
    </message>
    <message>
        <source>Score: %1</source>
        <extracomment>the score under the board, read by a screen reader; %1 is the points, e.g. &quot;230 points&quot;</extracomment>
        <translation>स्कोर: %1</translation>
    </message>
    <message>
        <source>%1.</source>
        <extracomment>a sentence of its own: %1 is the score, e.g. &quot;Score: 230 points&quot;</extracomment>
        <translation>%1।</translation>
    </message>
    <message>
        <source>The car leaves in under a second</source>
        <extracomment>the countdown before the car drives off, read by a screen reader</extracomment>
        <translation>कार एक सेकंड से भी कम में चल पड़ेगी</translation>
    </message>
    <message numerus="yes">
        <source>The car leaves in %n second(s)</source>
        <extracomment>the countdown before the car drives off, read by a screen reader</extracomment>
        <translation>
            <numerusform>कार %n सेकंड में चल पड़ेगी</numerusform>
            <numerusform>कार %n सेकंड में चल पड़ेगी</numerusform>
        </translation>
    </message>
    <message>
        <source>Rank %1: %2, %3</source>
        <extracomment>a row of the top-ten table read by a screen reader, e.g. &quot;Rank 1: Racer, 230 points&quot;: %1 the rank, %2 the player&apos;s name, %3 the points</extracomment>
        <translation>रैंक %1: %2, %3</translation>
    </message>
    <message>
        <source>no name</source>
        <extracomment>said for a top-ten row whose player left the name box empty</extracomment>
        <translation>बिना नाम</translation>
    </message>
    <message>
        <source>The road reaches the exit at %1 at once</source>
        <translation>सड़क शुरू में ही %1 पर मंज़िल तक पहुँच जाती है</translation>
    </message>
    <message>
        <source>The road ends at once, facing %1 off the board</source>
        <translation>सड़क शुरू में ही ख़त्म होकर %1 बोर्ड से बाहर निकलती है</translation>
    </message>
    <message numerus="yes">
        <source>The road reaches the exit at %1 after %n tile(s)</source>
        <extracomment>%1 is a place (row 6, column 8); %n the road tiles on the way</extracomment>
        <translation>
            <numerusform>सड़क %n टाइल के बाद %1 पर मंज़िल तक पहुँचती है</numerusform>
            <numerusform>सड़क %n टाइलों के बाद %1 पर मंज़िल तक पहुँचती है</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The road runs %n tile(s), then loops back to %1</source>
        <extracomment>the road comes back into itself; the car would drive round and round</extracomment>
        <translation>
            <numerusform>सड़क %n टाइल तक जाती है, फिर घूमकर %1 पर लौट आती है</numerusform>
            <numerusform>सड़क %n टाइलों तक जाती है, फिर घूमकर %1 पर लौट आती है</numerusform>
        </translation>
    </message>
    <message>
        <source>Slid %1; the empty place is here now</source>
        <extracomment>after the tile under the cursor slid; %1 is the way it moved (left, right, up, down)</extracomment>
        <translation>टाइल %1 खिसकी; अब खाली जगह यहाँ है</translation>
    </message>
    <message>
        <source>Tent jumped to %1; the empty place is here now, at %2</source>
        <extracomment>the tent jumps into the empty place wherever it is</extracomment>
        <translation>तंबू %1 पर कूदा; अब खाली जगह यहाँ है, %2 पर</translation>
    </message>
    <message>
        <source>Cannot slide: not next to the empty place</source>
        <translation>खिसका नहीं सकते: खाली जगह के पास नहीं है</translation>
    </message>
    <message>
        <source>Cannot slide: the car is here</source>
        <translation>खिसका नहीं सकते: कार यहाँ है</translation>
    </message>
    <message>
        <source>Cannot slide: this is the empty place</source>
        <translation>खिसका नहीं सकते: यही खाली जगह है</translation>
    </message>
    <message>
        <source>No game running; press N to start one</source>
        <extracomment>a key on the board while no game is being played</extracomment>
        <translation>कोई गेम नहीं चल रहा; नया शुरू करने के लिए N दबाओ</translation>
    </message>
    <message>
        <source>Cannot turn a tent</source>
        <translation>तंबू को घुमा नहीं सकते</translation>
    </message>
    <message>
        <source>Cannot turn the empty place</source>
        <translation>खाली जगह को घुमा नहीं सकते</translation>
    </message>
    <message>
        <source>Cannot turn the exit</source>
        <translation>मंज़िल को घुमा नहीं सकते</translation>
    </message>
    <message>
        <source>Exits: %1; countdown: %2 seconds</source>
        <extracomment>the difficulty panel: %1 the number of exits, %2 the countdown in seconds</extracomment>
        <translation>मंज़िलें: %1; उलटी गिनती: %2 सेकंड</translation>
    </message>
    <message>
        <source>The car is off</source>
        <extracomment>the countdown is over and the car drives onto the board</extracomment>
        <translation>कार चल पड़ी</translation>
    </message>
    <message>
        <source>You won! %1 points, rank %2 in the top ten</source>
        <extracomment>%1 points, %2 the row the score took in the top ten</extracomment>
        <translatorcomment>&quot;नंबर %2&quot; rather than an ordinal ending after the digit, which would read wrong for 1 (पहला).</translatorcomment>
        <translation>जीत तुम्हारी! %1 अंक, टॉप टेन में नंबर %2</translation>
    </message>
    <message>
        <source>You won! %1 points, not in the top ten</source>
        <translation>जीत तुम्हारी! %1 अंक, पर टॉप टेन में नहीं</translation>
    </message>
    <message>
        <source>You lost: the car ran into a tent at %1</source>
        <extracomment>%1 is the place of the tent the car ran into</extracomment>
        <translation>हार हो गई: कार %1 पर तंबू से टकरा गई</translation>
    </message>
    <message>
        <source>You lost: the car ran into the empty place at %1</source>
        <translation>हार हो गई: कार %1 पर खाली जगह में चली गई</translation>
    </message>
    <message>
        <source>You lost: %1 is closed to a car heading %2</source>
        <extracomment>%1 a place, %2 the way the car was heading (left, right, up, down)</extracomment>
        <translation>हार हो गई: %1 पर %2 जाती कार के लिए रास्ता बंद है</translation>
    </message>
    <message>
        <source>You lost: the car left the board</source>
        <translation>हार हो गई: कार बोर्ड से बाहर चली गई</translation>
    </message>
    <message>
        <source>You lost: the car left the board at %1, heading %2</source>
        <extracomment>%1 the car&apos;s last place, %2 the way it left (left, right, up, down)</extracomment>
        <translation>हार हो गई: कार %1 पर %2 बोर्ड से बाहर चली गई</translation>
    </message>
    <message>
        <source>You lost</source>
        <translation>हार हो गई</translation>
    </message>
    <message>
        <source>Paused; press P to go on</source>
        <translation>गेम रुका है; आगे खेलने के लिए P दबाओ</translation>
    </message>
    <message>
        <source>Going on</source>
        <translation>खेल जारी</translation>
    </message>
    <message>
        <source>Car waits at START</source>
        <translation>कार शुरू के निशान पर इंतज़ार कर रही है</translation>
    </message>
    <message>
        <source>Car waits at START; countdown %1</source>
        <extracomment>%1 seconds before the car leaves</extracomment>
        <translation>कार शुरू के निशान पर इंतज़ार कर रही है; उलटी गिनती: %1</translation>
    </message>
    <message>
        <source>Car at %1, heading %2</source>
        <extracomment>%1 a place, %2 the way the car drives (left, right, up, down)</extracomment>
        <translation>कार %1 पर है, %2 जा रही है</translation>
    </message>
    <message>
        <source>Car stopped off the board</source>
        <translation>कार बोर्ड के बाहर रुकी है</translation>
    </message>
    <message>
        <source>Car stopped at %1</source>
        <translation>कार %1 पर रुकी है</translation>
    </message>
    <message>
        <source>No countdown: the car waits until you press G</source>
        <extracomment>the countdown label when there is no countdown, read by a screen reader</extracomment>
        <translation>उलटी गिनती नहीं: G दबाने तक कार इंतज़ार करेगी</translation>
    </message>
    <message>
        <source>Exits: %1; no countdown</source>
        <extracomment>the difficulty panel: %1 the number of exits; the car waits until it is sent</extracomment>
        <translation>मंज़िलें: %1; उलटी गिनती नहीं</translation>
    </message>
    <message>
        <source>You won! %1 points; untimed, so not for the top ten</source>
        <extracomment>%1 points; a game without countdown does not enter the top ten</extracomment>
        <translation>जीत तुम्हारी! %1 अंक; बिना उलटी गिनती के, इसलिए टॉप टेन में नहीं</translation>
    </message>
    <message>
        <source>Game given up; press N for a new one</source>
        <extracomment>said when Escape gives up a game while the car drives</extracomment>
        <translation>गेम छोड़ दिया; नए गेम के लिए N दबाओ</translation>
    </message>
    <message>
        <source>Game put away; press N for a new one</source>
        <extracomment>said when Escape puts a won or lost game away</extracomment>
        <translation>गेम हटा दिया; नए गेम के लिए N दबाओ</translation>
    </message>
    <message>
        <source>The car has not left yet: press G to send it</source>
        <extracomment>said when Escape is pressed during the countdown, when a game cannot be given up yet</extracomment>
        <translation>कार अभी चली नहीं है: उसे रवाना करने के लिए G दबाओ</translation>
    </message>
    <message>
        <source>A game is on: Escape gives it up, or puts it away</source>
        <extracomment>said when F2 or N is pressed while a game, running or finished, covers START!</extracomment>
        <translation>गेम चल रहा है: Escape उसे छोड़ देता है या हटा देता है</translation>
    </message>
    <message>
        <source>Sound on</source>
        <extracomment>said when M or the sound switch silences the game&apos;s sounds, or brings them back</extracomment>
        <translation>साउंड चालू</translation>
    </message>
    <message>
        <source>Sound off</source>
        <translation>साउंड बंद</translation>
    </message>
    <message>
        <source>Blocked at once by the tent at %1</source>
        <extracomment>the road from the car or from START is blocked before its first tile</extracomment>
        <translation>सड़क शुरू में ही %1 पर तंबू से रुक जाती है</translation>
    </message>
    <message>
        <source>Blocked at once by the empty place at %1</source>
        <translation>सड़क शुरू में ही %1 पर खाली जगह से रुक जाती है</translation>
    </message>
    <message>
        <source>Blocked at once at %1: %2, closed to a car heading %3</source>
        <extracomment>%1 the blocking place, %2 the tile there (curve up left), %3 the way the road heads into it (left, right, up, down)</extracomment>
        <translation>सड़क शुरू में ही %1 पर रुक जाती है: %2, %3 जाती कार के लिए बंद</translation>
    </message>
    <message numerus="yes">
        <source>Blocked by the tent at %1, after %n tile(s)</source>
        <extracomment>%1 the place of the tent that blocks the road; %n the road tiles before it</extracomment>
        <translation>
            <numerusform>सड़क %n टाइल के बाद %1 पर तंबू से रुक जाती है</numerusform>
            <numerusform>सड़क %n टाइलों के बाद %1 पर तंबू से रुक जाती है</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blocked by the empty place at %1, after %n tile(s)</source>
        <translation>
            <numerusform>सड़क %n टाइल के बाद %1 पर खाली जगह से रुक जाती है</numerusform>
            <numerusform>सड़क %n टाइलों के बाद %1 पर खाली जगह से रुक जाती है</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Blocked at %1 after %n tile(s): %2, closed to a car heading %3</source>
        <extracomment>%1 the blocking place, %2 the tile there (curve up left), %3 the way the road heads into it (left, right, up, down); %n the road tiles before it</extracomment>
        <translation>
            <numerusform>सड़क %n टाइल के बाद %1 पर रुक जाती है: %2, %3 जाती कार के लिए बंद</numerusform>
            <numerusform>सड़क %n टाइलों के बाद %1 पर रुक जाती है: %2, %3 जाती कार के लिए बंद</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The road leaves the board at %1, heading %2, after %n tile(s)</source>
        <extracomment>%1 the last road place, %2 the way the road leaves the board (left, right, up, down)</extracomment>
        <translation>
            <numerusform>सड़क %n टाइल के बाद %1 पर %2 बोर्ड से बाहर निकल जाती है</numerusform>
            <numerusform>सड़क %n टाइलों के बाद %1 पर %2 बोर्ड से बाहर निकल जाती है</numerusform>
        </translation>
    </message>
    <message>
        <source>then the road reaches the exit at %1</source>
        <translation>तब सड़क %1 पर मंज़िल तक पहुँचेगी</translation>
    </message>
    <message numerus="yes">
        <source>then the road runs %n tile(s) and stops at %1</source>
        <extracomment>after a move that would open the road: %n its tiles then, %1 where it then stops</extracomment>
        <translation>
            <numerusform>तब सड़क %n टाइल तक जाएगी और %1 पर रुकेगी</numerusform>
            <numerusform>तब सड़क %n टाइलों तक जाएगी और %1 पर रुकेगी</numerusform>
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
        <translation>इसे R से एक बार घुमाओ</translation>
    </message>
    <message>
        <source>Turn it twice with R</source>
        <translation>इसे R से दो बार घुमाओ</translation>
    </message>
    <message>
        <source>Slide in the tile from %1: %2</source>
        <extracomment>advice: %1 the place of a tile next to the empty place, %2 that tile (curve up left)</extracomment>
        <translation>%1 वाली टाइल यहाँ खिसकाओ: %2</translation>
    </message>
    <message>
        <source>Press the tent: it jumps to the empty place at %1</source>
        <extracomment>advice: %1 the empty place, wherever it is, into which the tent would jump</extracomment>
        <translation>तंबू को दबाओ: वह %1 पर खाली जगह में कूद जाएगा</translation>
    </message>
    <message>
        <source>then slide in the tile from %1: %2</source>
        <extracomment>advice after the tent&apos;s jump: %1 the place of a tile that could then slide into the tent&apos;s place, %2 that tile (curve up left)</extracomment>
        <translation>फिर %1 वाली टाइल यहाँ खिसकाओ: %2</translation>
    </message>
    <message>
        <source>No tile next to it joins the road as it lies</source>
        <extracomment>advice on the empty place that blocks the road: no tile beside it would join the road</extracomment>
        <translation>इसके पास की कोई भी टाइल, जैसी रखी है वैसी, सड़क से नहीं जुड़ती</translation>
    </message>
    <message>
        <source>Road reaches the exit at %1!</source>
        <extracomment>said after a move that changed the road: it now reaches the exit at %1</extracomment>
        <translation>सड़क %1 पर मंज़िल तक पहुँच गई!</translation>
    </message>
    <message>
        <source>New game; the car waits until you press G</source>
        <translation>नया गेम; G दबाने तक कार इंतज़ार करेगी</translation>
    </message>
    <message>
        <source>New game; the car leaves in %1 seconds</source>
        <translation>नया गेम; कार %1 सेकंड में चल पड़ेगी</translation>
    </message>
    <message>
        <source>Exit: %1</source>
        <extracomment>the one exit of a new game: %1 its place</extracomment>
        <translation>मंज़िल: %1</translation>
    </message>
    <message>
        <source>Exit %1: %2</source>
        <translation>मंज़िल %1: %2</translation>
    </message>
    <message>
        <source>. </source>
        <extracomment>between the sentences of one announcement</extracomment>
        <translation>। </translation>
    </message>
    <message>
        <source>Turn it back with %1</source>
        <translation>इसे %1 से वापस घुमाओ</translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <extracomment>the countdown before the car leaves, said at 10 and 5 seconds and in its last three</extracomment>
        <translation>
            <numerusform>%n सेकंड</numerusform>
            <numerusform>%n सेकंड</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s) to the exit at %1</source>
        <extracomment>terse speech, W: %n road tiles up to the exit at %1 (&quot;2 8&quot;)</extracomment>
        <translation>
            <numerusform>मंज़िल %1 तक %n टाइल</numerusform>
            <numerusform>मंज़िल %1 तक %n टाइलें</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), tent at %1</source>
        <extracomment>terse speech, W: %n road tiles, then the tent at %1 (&quot;2 6&quot;) blocks the road</extracomment>
        <translation>
            <numerusform>%n टाइल, %1 पर तंबू</numerusform>
            <numerusform>%n टाइलें, %1 पर तंबू</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), empty place at %1</source>
        <translation>
            <numerusform>%n टाइल, %1 पर खाली जगह</numerusform>
            <numerusform>%n टाइलें, %1 पर खाली जगह</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), blocked at %1: %2, heading %3</source>
        <extracomment>terse speech, W: %n road tiles, then %1 (&quot;2 6&quot;) blocks it: %2 its tile&apos;s open sides (&quot;up left&quot;), %3 the way the road heads into it (left, right, up, down)</extracomment>
        <translation>
            <numerusform>%n टाइल, %1 पर रुकावट: %2, %3 जाते हुए</numerusform>
            <numerusform>%n टाइलें, %1 पर रुकावट: %2, %3 जाते हुए</numerusform>
        </translation>
    </message>
    <message>
        <source>Leaves the board at once, heading %1</source>
        <extracomment>terse speech, W: the road leaves the board before its first tile, heading %1</extracomment>
        <translation>शुरू में ही %1 बोर्ड से बाहर निकलती है</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), leaves the board at %1, heading %2</source>
        <extracomment>terse speech, W: %n road tiles, the last at %1 (&quot;5 1&quot;), from where the road leaves the board heading %2 (left, right, up, down)</extracomment>
        <translation>
            <numerusform>%n टाइल, %1 पर %2 बोर्ड से बाहर</numerusform>
            <numerusform>%n टाइलें, %1 पर %2 बोर्ड से बाहर</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), loops back to %1</source>
        <translation>
            <numerusform>%n टाइल, घूमकर %1 पर लौटती है</numerusform>
            <numerusform>%n टाइलें, घूमकर %1 पर लौटती है</numerusform>
        </translation>
    </message>
    <message>
        <source>Turn once</source>
        <extracomment>terse advice on the tile just named: turn it once with R, twice, or back with %1 (Shift+R)</extracomment>
        <translation>एक बार घुमाओ</translation>
    </message>
    <message>
        <source>Turn twice</source>
        <translation>दो बार घुमाओ</translation>
    </message>
    <message>
        <source>Turn back with %1</source>
        <translation>%1 से वापस घुमाओ</translation>
    </message>
    <message>
        <source>Slide in %1: %2</source>
        <extracomment>terse advice: slide in the tile from %1 (&quot;3 4&quot;), %2 its open sides (&quot;down left&quot;)</extracomment>
        <translation>%1 वाली टाइल खिसकाओ: %2</translation>
    </message>
    <message>
        <source>Tent to %1</source>
        <extracomment>terse advice: press the tent, which jumps to the empty place at %1 (&quot;3 4&quot;)</extracomment>
        <translation>तंबू %1 पर</translation>
    </message>
    <message>
        <source>%1, then slide in %2: %3</source>
        <extracomment>terse advice after the tent&apos;s jump: %1 the tent&apos;s advice, then slide in the tile from %2 (&quot;3 4&quot;), %3 its open sides</extracomment>
        <translation>%1, फिर %2 वाली टाइल खिसकाओ: %3</translation>
    </message>
    <message>
        <source>Exit %1 reached!</source>
        <extracomment>terse speech after a move: the road now reaches the exit at %1 (&quot;1 8&quot;)</extracomment>
        <translation>मंज़िल %1 तक पहुँची!</translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), leaves %1</source>
        <extracomment>terse speech after a move: %n road tiles, the last at %1 (&quot;5 1&quot;), from where the road leaves the board</extracomment>
        <translation>
            <numerusform>%n टाइल, %1 बाहर</numerusform>
            <numerusform>%n टाइलें, %1 बाहर</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Road now %n tile(s); leaves the board at %1, heading %2</source>
        <extracomment>said after a move that changed the road: %n its tiles now, %1 its last place, %2 the way it leaves the board there (left, right, up, down)</extracomment>
        <translation>
            <numerusform>सड़क अब %n टाइल लंबी है; %1 पर %2 बोर्ड से बाहर निकलती है</numerusform>
            <numerusform>सड़क अब %n टाइलें लंबी है; %1 पर %2 बोर्ड से बाहर निकलती है</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), loops %1</source>
        <translation>
            <numerusform>%n टाइल, चक्कर %1</numerusform>
            <numerusform>%n टाइलें, चक्कर %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Road now %n tile(s); loops back to %1</source>
        <extracomment>said after a move that changed the road: it runs %n tiles, then comes back into itself at %1</extracomment>
        <translation>
            <numerusform>सड़क अब %n टाइल लंबी है; घूमकर %1 पर लौट आती है</numerusform>
            <numerusform>सड़क अब %n टाइलें लंबी है; घूमकर %1 पर लौट आती है</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n tile(s), blocked %1</source>
        <extracomment>terse speech after a move: %n road tiles, then the place %1 (&quot;5 1&quot;) that the road cannot enter (a tent, the empty place or a closed side)</extracomment>
        <translation>
            <numerusform>%n टाइल, रुकावट %1</numerusform>
            <numerusform>%n टाइलें, रुकावट %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Road now %n tile(s); blocked at %1</source>
        <extracomment>said after a move that changed the road: %n its tiles now, %1 the place it cannot enter (a tent, the empty place or a closed side)</extracomment>
        <translation>
            <numerusform>सड़क अब %n टाइल लंबी है; %1 पर रुक जाती है</numerusform>
            <numerusform>सड़क अब %n टाइलें लंबी है; %1 पर रुक जाती है</numerusform>
        </translation>
    </message>
    <message>
        <source>Slid %1</source>
        <extracomment>terse speech after the tile under the cursor slid; %1 the way it moved</extracomment>
        <translatorcomment>टाइल is understood: &quot;बाएँ खिसकी&quot; (slid left), two words, as the terse budget needs.</translatorcomment>
        <translation>%1 खिसकी</translation>
    </message>
    <message>
        <source>Tent jumped</source>
        <extracomment>terse speech: the tent under the cursor jumped into the empty place, which is now under the cursor</extracomment>
        <translation>तंबू कूदा</translation>
    </message>
    <message>
        <source>Not beside the empty place</source>
        <extracomment>terse speech: the tile under the cursor cannot slide, as it is not beside the empty place</extracomment>
        <translation>खाली जगह के पास नहीं</translation>
    </message>
    <message>
        <source>New game, untimed</source>
        <extracomment>terse speech: a new game whose car waits until the player sends it</extracomment>
        <translation>नया गेम, बिना उलटी गिनती</translation>
    </message>
    <message>
        <source>New game, %1 seconds</source>
        <translation>नया गेम, %1 सेकंड</translation>
    </message>
    <message>
        <source>Exits: %1</source>
        <extracomment>terse speech: the exits of a new game, nearest the road&apos;s end first: %1 their places (&quot;1 8; 3 8&quot;)</extracomment>
        <translation>मंज़िलें: %1</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>Empty: %1</source>
        <extracomment>terse speech: where the empty place of a new game is, %1 (&quot;2 4&quot;)</extracomment>
        <translation>खाली जगह: %1</translation>
    </message>
    <message>
        <source>The empty place is at %1</source>
        <extracomment>where the empty place of a new game is: %1 its place (row 2, column 4)</extracomment>
        <translation>खाली जगह %1 पर है</translation>
    </message>
    <message>
        <source>No row %1: rows 1 to 6</source>
        <extracomment>the player typed a row number that the board does not have; %1 is it, and the board&apos;s rows are numbered 1 to 6</extracomment>
        <translation>पंक्ति %1 नहीं है: पंक्तियाँ 1 से 6 तक</translation>
    </message>
    <message>
        <source>No column %1: columns 1 to 8</source>
        <extracomment>the player typed a row, then a column number that the board does not have; %1 is it</extracomment>
        <translation>कॉलम %1 नहीं है: कॉलम 1 से 8 तक</translation>
    </message>
    <message>
        <source>longer countdown, now no countdown</source>
        <extracomment>the button that lengthens the countdown, which is now off: the car waits until it is sent</extracomment>
        <translation>लंबी उलटी गिनती, अभी उलटी गिनती नहीं</translation>
    </message>
    <message>
        <source>shorter countdown, now no countdown</source>
        <translation>छोटी उलटी गिनती, अभी उलटी गिनती नहीं</translation>
    </message>
    <message numerus="yes">
        <source>longer countdown, now %n second(s)</source>
        <extracomment>the button that lengthens the countdown; %n the countdown it now shows</extracomment>
        <translation>
            <numerusform>लंबी उलटी गिनती, अभी %n सेकंड</numerusform>
            <numerusform>लंबी उलटी गिनती, अभी %n सेकंड</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>shorter countdown, now %n second(s)</source>
        <extracomment>the button that shortens the countdown; %n the countdown it now shows</extracomment>
        <translation>
            <numerusform>छोटी उलटी गिनती, अभी %n सेकंड</numerusform>
            <numerusform>छोटी उलटी गिनती, अभी %n सेकंड</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TopTen</name>
    <message>
        <source>You failed to make it to the Top Ten</source>
        <extracomment>shown under the banner after a win whose points are too few for the top-ten table</extracomment>
        <translation>टॉप टेन में जगह नहीं बनी</translation>
    </message>
    <message>
        <source>Your points is ranked #%1 in the Top Ten</source>
        <extracomment>shown under the banner after a win that enters the top-ten table; %1 is the rank, 1 to 10</extracomment>
        <translation>तुम्हारे अंकों को टॉप टेन में नंबर %1 मिला</translation>
    </message>
    <message>
        <source>No countdown, so no place in the Top Ten</source>
        <extracomment>shown under the banner after a win without countdown</extracomment>
        <translation>उलटी गिनती नहीं, इसलिए टॉप टेन में जगह नहीं</translation>
    </message>
</context>
<context>
    <name>UntimedTable</name>
    <message>
        <source>no name</source>
        <extracomment>in the table of wins without countdown, for a player who typed no name</extracomment>
        <translation>बिना नाम</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <extracomment>a row of the table of wins without countdown: %1 the row&apos;s number, %2 the player&apos;s name, %3 the moves they made (&quot;8 moves&quot;)</extracomment>
        <translation>%1. %2: %3</translation>
    </message>
    <message numerus="yes">
        <source>%n move(s)</source>
        <translation>
            <numerusform>%n चाल</numerusform>
            <numerusform>%n चालें</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, fewest %2</source>
        <extracomment>a row of the table of wins without countdown, continued: %1 the row so far, %2 the fewest moves the board could have been won in</extracomment>
        <translation>%1, कम से कम %2</translation>
    </message>
    <message>
        <source>Too many moves for the table without countdown</source>
        <extracomment>said after a win without countdown that took too many moves for its table</extracomment>
        <translatorcomment>The table is &quot;बिना उलटी गिनती वाली तालिका&quot; throughout; a move is &quot;चाल&quot;.</translatorcomment>
        <translation>बिना उलटी गिनती वाली तालिका के लिए चालें बहुत ज़्यादा हैं</translation>
    </message>
    <message>
        <source>Row %1 in the table without countdown</source>
        <extracomment>said after a win without countdown: %1 the row it took in their table, 1 to 10</extracomment>
        <translation>बिना उलटी गिनती वाली तालिका में नंबर %1</translation>
    </message>
</context>
</TS>
