<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>ChatPanel</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>Say something</source>
        <translation>Etwas sagen</translation>
    </message>
</context>
<context>
    <name>ClientSession</name>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>The game is over.</source>
        <translation>Das Spiel ist vorbei.</translation>
    </message>
    <message>
        <source>The game has not begun yet.</source>
        <translation>Das Spiel hat noch nicht begonnen.</translation>
    </message>
    <message>
        <source>%1 is playing: wait for your turn.</source>
        <translation>%1 ist am Zug: Warte, bis du dran bist.</translation>
    </message>
    <message>
        <source>Wait for your turn.</source>
        <translation>Warte, bis du am Zug bist.</translation>
    </message>
    <message>
        <source>%1 - %2 (joined)</source>
        <translation>%1 - %2 (beigetreten)</translation>
    </message>
    <message>
        <source>You play %1. Waiting for the host&apos;s game.</source>
        <translation>Du spielst %1. Warte auf das Spiel des Gastgebers.</translation>
    </message>
    <message>
        <source>the host sent a game that cannot be read: %1</source>
        <translation>der Gastgeber hat ein Spiel gesendet, das sich nicht lesen lässt: %1</translation>
    </message>
    <message>
        <source>Your turn.</source>
        <translation>Du bist am Zug.</translation>
    </message>
    <message>
        <source>%1 is playing.</source>
        <translation>%1 ist am Zug.</translation>
    </message>
    <message>
        <source>Waiting for %1 to come back</source>
        <translation>Warte auf die Rückkehr von %1</translation>
    </message>
    <message>
        <source>Could not join the game: %1.</source>
        <translation>Dem Spiel konnte nicht beigetreten werden: %1.</translation>
    </message>
    <message>
        <source>The host has left the game.</source>
        <translation>Der Gastgeber hat das Spiel verlassen.</translation>
    </message>
    <message>
        <source>The connection to the host has ended: %1.</source>
        <translation>Die Verbindung zum Gastgeber ist beendet: %1.</translation>
    </message>
    <message>
        <source>Save the game as it stands?</source>
        <translation>Das Spiel im jetzigen Stand speichern?</translation>
    </message>
    <message>
        <source>No game has come from the host yet.</source>
        <translation>Vom Gastgeber ist noch kein Spiel gekommen.</translation>
    </message>
    <message>
        <source>%1 - Save Game as ...</source>
        <translation>%1 - Spiel speichern unter ...</translation>
    </message>
    <message>
        <source>Overwrite File ?</source>
        <translation>Datei überschreiben?</translation>
    </message>
    <message>
        <source>Your time ran out: the host ended your turn.</source>
        <translation>Deine Zeit ist abgelaufen: der Gastgeber hat deinen Zug beendet.</translation>
    </message>
    <message>
        <source>You are watching: you play no seat.</source>
        <translation>Du schaust zu: Du spielst keinen Platz.</translation>
    </message>
    <message>
        <source>%1 - watching</source>
        <translation>%1 - Zuschauer</translation>
    </message>
    <message>
        <source>You are watching. Waiting for the host&apos;s game.</source>
        <translation>Du schaust zu. Warte auf das Spiel des Gastgebers.</translation>
    </message>
    <message>
        <source>You are watching the game.</source>
        <translation>Du schaust dem Spiel zu.</translation>
    </message>
    <message>
        <source>Too many lines: wait a moment.</source>
        <translation>Zu viele Zeilen: Warte einen Moment.</translation>
    </message>
</context>
<context>
    <name>Engine</name>
    <message>
        <source>None</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>Now Playing %1<byte value="xd"/>Owner of%2 with%3 armies<byte value="xd"/>Ruler of %4</source>
        <translation>Am Zug: %1<byte value="xd"/>Besitzt%2 Länder mit%3 Armeen<byte value="xd"/>Herrscher über %4</translation>
    </message>
    <message>
        <source>Not Allocated:%1</source>
        <translation>Nicht verteilt:%1</translation>
    </message>
    <message>
        <source>Not Allocated:%1(%2)</source>
        <translation>Nicht verteilt:%1(%2)</translation>
    </message>
    <message>
        <source>Switch Player</source>
        <translation>Spieler wechseln</translation>
    </message>
    <message>
        <source>End Turn</source>
        <translation>Zug beenden</translation>
    </message>
    <message>
        <source>End Turn%1</source>
        <translation>Zug beenden%1</translation>
    </message>
    <message>
        <source>%1 Attack<byte value="xd"/>%2 Defense</source>
        <translation>Angriff: %1<byte value="xd"/>Verteidigung: %2</translation>
    </message>
    <message>
        <source>Safe</source>
        <translation>Sicher</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Agressive</source>
        <translation>Aggressiv</translation>
    </message>
    <message>
        <source>Risky</source>
        <translation>Riskant</translation>
    </message>
    <message>
        <source>NONE</source>
        <translation>KEINER</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation>Dummy</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>%1 army</source>
        <translation>%1 Armee</translation>
    </message>
    <message>
        <source>%1 armies</source>
        <translation>%1 Armeen</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>You lose %1</source>
        <translation>Du verlierst %1</translation>
    </message>
    <message>
        <source>%1 loses %2</source>
        <translation>%1 verliert %2</translation>
    </message>
    <message>
        <source>%1 is conquered</source>
        <translation>%1 ist erobert</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 places %2 on %3</source>
        <translation>%1 setzt %2 auf %3</translation>
    </message>
    <message>
        <source>%1 attacks %2 from %3: %4 against %5 - %6</source>
        <translation>%1 greift %2 von %3 aus an: %4 gegen %5 - %6</translation>
    </message>
    <message>
        <source>%1 takes %2, %3 army moves in</source>
        <translation>%1 nimmt %2 ein, %3 Armee rückt nach</translation>
    </message>
    <message>
        <source>%1 takes %2, %3 armies move in</source>
        <translation>%1 nimmt %2 ein, %3 Armeen rücken nach</translation>
    </message>
    <message>
        <source>%1 moves %2 from %3 to %4</source>
        <translation>%1 verschiebt %2 von %3 nach %4</translation>
    </message>
    <message>
        <source>%1 trades cards for %2</source>
        <translation>%1 tauscht Karten gegen %2</translation>
    </message>
    <message>
        <source>Version %1.%2.%3</source>
        <translation>Version %1.%2.%3</translation>
    </message>
    <message>
        <source>Written by the Kordanth authors; the map is drawn from public-domain geography.</source>
        <translation>Geschrieben von den Autoren von Kordanth; die Karte beruht auf gemeinfreier Geografie.</translation>
    </message>
    <message>
        <source>A world-conquest board game for up to seven seats, human or computer.</source>
        <translation>Ein Brettspiel um die Eroberung der Welt für bis zu sieben Plätze, Mensch oder Computer.</translation>
    </message>
    <message>
        <source>Infantry</source>
        <translation>Infanterie</translation>
    </message>
    <message>
        <source>Cavalry</source>
        <translation>Kavallerie</translation>
    </message>
    <message>
        <source>Artillery</source>
        <translation>Artillerie</translation>
    </message>
    <message>
        <source>Wild</source>
        <translation>Joker</translation>
    </message>
    <message>
        <source>%1/%2</source>
        <translation>%1/%2</translation>
    </message>
    <message>
        <source>Player%1 doing the Trade-In #%2:<byte value="xd"/><byte value="xd"/> %3<byte value="xd"/> %4<byte value="xd"/> %5<byte value="xd"/><byte value="xd"/>For%6 Armies!</source>
        <translation>Spieler%1 beim Eintausch Nr. %2:<byte value="xd"/><byte value="xd"/> %3<byte value="xd"/> %4<byte value="xd"/> %5<byte value="xd"/><byte value="xd"/>Für%6 Armeen!</translation>
    </message>
    <message>
        <source>%1 - Player%2</source>
        <translation>%1 - Spieler%2</translation>
    </message>
    <message>
        <source>Reshuffling...</source>
        <translation>Neu mischen...</translation>
    </message>
    <message>
        <source>Player %1%2 Turn%3:</source>
        <translation>Spieler %1%2 Zug%3:</translation>
    </message>
    <message>
        <source>Allocation (%1):</source>
        <translation>Verteilung (%1):</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 nach %2</translation>
    </message>
    <message>
        <source>%1 - Player %2%3 - Turn%4</source>
        <translation>%1 - Spieler %2%3 - Zug%4</translation>
    </message>
    <message>
        <source>Free Move:<byte value="xd"/>%1 armies from %2 to %3</source>
        <translation>Freies Verschieben:<byte value="xd"/>%1 Armeen von %2 nach %3</translation>
    </message>
    <message>
        <source>ATT: %1/%2 attacks %3/%4</source>
        <translation>ANG: %1/%2 gegen %3/%4</translation>
    </message>
    <message>
        <source>...And Win! (%1/0)</source>
        <translation>...und siegt! (%1/0)</translation>
    </message>
    <message>
        <source>...And Lose! (%1/%2)</source>
        <translation>...und verliert! (%1/%2)</translation>
    </message>
    <message>
        <source>...And Retreat! (%1/%2)</source>
        <translation>...und zieht sich zurück! (%1/%2)</translation>
    </message>
    <message>
        <source>Is this The Free Move?</source>
        <translation>Ist das dein freies Verschieben?</translation>
    </message>
    <message>
        <source>Selected:<byte value="xd"/>%1</source>
        <translation>Ausgewählt:<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Waiting</source>
        <translation>Warten</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>Belongs to %2<byte value="xd"/>Have Borders with %3<byte value="xd"/> Owned by%4%5 with%6 Armies</source>
        <translation>%1<byte value="xd"/>Gehört zu %2<byte value="xd"/>Grenzt an %3<byte value="xd"/> Im Besitz von%4%5 mit%6 Armeen</translation>
    </message>
    <message>
        <source>Until Death!</source>
        <translation>Bis zum Tod!</translation>
    </message>
    <message>
        <source>Till death on %1: %2% to take it; expected losses %3 yours, %4 theirs</source>
        <translation>Bis zum Tod gegen %1: %2% Chance auf Eroberung; erwartete Verluste %3 eigene, %4 gegnerische</translation>
    </message>
    <message>
        <source>No seat left in play can attack: the game ends here.</source>
        <translation>Kein Platz im Spiel kann noch angreifen: Das Spiel endet hier.</translation>
    </message>
    <message>
        <source>The End<byte value="xd"/> Player %1%2 is the Ruler of the World !!</source>
        <translation>Das Ende<byte value="xd"/> Spieler %1%2 beherrscht die Welt !!</translation>
    </message>
    <message>
        <source>Abort Current Game?</source>
        <translation>Laufendes Spiel abbrechen?</translation>
    </message>
    <message>
        <source>Quit Current Scenario and Save it?</source>
        <translation>Laufendes Szenario beenden und speichern?</translation>
    </message>
    <message>
        <source>%1 - Load Game</source>
        <translation>%1 - Spiel laden</translation>
    </message>
    <message>
        <source>%1 - Save Game as ...</source>
        <translation>%1 - Spiel speichern unter ...</translation>
    </message>
    <message>
        <source>Overwrite File ?</source>
        <translation>Datei überschreiben?</translation>
    </message>
    <message>
        <source>Place all your armies before ending the turn.</source>
        <translation>Setze alle deine Armeen, bevor du den Zug beendest.</translation>
    </message>
    <message>
        <source>Place all your armies before you attack.</source>
        <translation>Setze alle deine Armeen, bevor du angreifst.</translation>
    </message>
    <message>
        <source>Select one of your countries first, then click the enemy to attack.</source>
        <translation>Wähle zuerst eines deiner Länder, dann klicke auf den Gegner, um anzugreifen.</translation>
    </message>
    <message>
        <source>No more attacks after the free move: end the turn instead.</source>
        <translation>Nach dem freien Verschieben gibt es keine Angriffe mehr: Beende stattdessen den Zug.</translation>
    </message>
    <message>
        <source>That country does not border the selected one: attack a neighbour.</source>
        <translation>Dieses Land grenzt nicht an das ausgewählte: Greife einen Nachbarn an.</translation>
    </message>
    <message>
        <source>A country with one army cannot attack: select one with more.</source>
        <translation>Ein Land mit einer Armee kann nicht angreifen: Wähle eines mit mehr.</translation>
    </message>
    <message>
        <source>A country with one army can neither attack nor move: select one with more.</source>
        <translation>Ein Land mit einer Armee kann weder angreifen noch verschieben: Wähle eines mit mehr.</translation>
    </message>
    <message>
        <source>A country with one army has none to move: select one with more.</source>
        <translation>Ein Land mit einer Armee hat keine zu verschieben: Wähle eines mit mehr.</translation>
    </message>
    <message>
        <source>The free move goes to one country only: end the turn when it is done.</source>
        <translation>Das freie Verschieben geht nur in ein Land: Beende den Zug, wenn es erledigt ist.</translation>
    </message>
    <message>
        <source>That country is taken: claim one that belongs to nobody.</source>
        <translation>Dieses Land ist vergeben: Beanspruche eines, das niemandem gehört.</translation>
    </message>
    <message>
        <source>Place your start armies on your own countries.</source>
        <translation>Setze deine Startarmeen auf deine eigenen Länder.</translation>
    </message>
    <message>
        <source>Your cards make no set yet: three of a kind, one of each kind, or any two with a Wild.</source>
        <translation>Deine Karten ergeben noch keinen Satz: drei gleiche, je eine jeder Art oder zwei beliebige mit einem Joker.</translation>
    </message>
    <message>
        <source>You hold no cards yet: each turn in which you conquer a country earns one.</source>
        <translation>Du hast noch keine Karten: Jeder Zug, in dem du ein Land eroberst, bringt eine.</translation>
    </message>
    <message>
        <source>%1 is yours: click it to move more armies in from %2.</source>
        <translation>%1 gehört dir: Klicke darauf, um weitere Armeen aus %2 nachzuziehen.</translation>
    </message>
    <message>
        <source>%1 moved from %2 to %3</source>
        <translation>%1 von %2 nach %3 verschoben</translation>
    </message>
    <message>
        <source>Free move: %1</source>
        <translation>Freies Verschieben: %1</translation>
    </message>
    <message>
        <source>%1. Click %2 again to move more, or end the turn.</source>
        <translation>%1. Klicke erneut auf %2, um mehr zu verschieben, oder beende den Zug.</translation>
    </message>
    <message>
        <source>%1. Click %2 again to move more, or attack on.</source>
        <translation>%1. Klicke erneut auf %2, um mehr zu verschieben, oder greife weiter an.</translation>
    </message>
    <message>
        <source>%1, and %2 has none to spare: that ended your turn.</source>
        <translation>%1, und %2 hat keine übrig: Damit ist dein Zug beendet.</translation>
    </message>
    <message>
        <source>%1, and %2 has none to spare: %3 is selected now.</source>
        <translation>%1, und %2 hat keine übrig: Jetzt ist %3 ausgewählt.</translation>
    </message>
    <message>
        <source>%1 is no longer selected: that ended the free move and your turn.</source>
        <translation>%1 ist nicht mehr ausgewählt: Damit sind das freie Verschieben und dein Zug beendet.</translation>
    </message>
    <message>
        <source>%1 is no longer selected: click one of your countries to attack or move from it.</source>
        <translation>%1 ist nicht mehr ausgewählt: Klicke auf eines deiner Länder, um von dort anzugreifen oder zu verschieben.</translation>
    </message>
    <message>
        <source>File not Found !</source>
        <translation>Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>Cannot load &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geladen werden: %2</translation>
    </message>
    <message>
        <source>Cannot save &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation>es ist ein Ordner, keine Datei</translation>
    </message>
    <message>
        <source>it is a device, not a file</source>
        <translation>es ist ein Gerät, keine Datei</translation>
    </message>
    <message>
        <source>it is a FIFO, not a file</source>
        <translation>es ist ein FIFO, keine Datei</translation>
    </message>
    <message>
        <source>it is a socket, not a file</source>
        <translation>es ist ein Socket, keine Datei</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file is far too large for a saved game</source>
        <translation>die Datei ist viel zu groß für ein gespeichertes Spiel</translation>
    </message>
    <message>
        <source>the file cannot be opened</source>
        <translation>die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>the file cannot be read</source>
        <translation>die Datei kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>owner of country %1</source>
        <translation>Besitzer von Land %1</translation>
    </message>
    <message>
        <source>armies of country %1</source>
        <translation>Armeen von Land %1</translation>
    </message>
    <message>
        <source>player type of seat %1</source>
        <translation>Spielertyp von Platz %1</translation>
    </message>
    <message>
        <source>pool of seat %1</source>
        <translation>Vorrat von Platz %1</translation>
    </message>
    <message>
        <source>continent %1 flag of seat %2</source>
        <translation>Merker für Kontinent %1 von Platz %2</translation>
    </message>
    <message>
        <source>selected country of seat %1</source>
        <translation>ausgewähltes Land von Platz %1</translation>
    </message>
    <message>
        <source>target country of seat %1</source>
        <translation>Zielland von Platz %1</translation>
    </message>
    <message>
        <source>free-move country of seat %1</source>
        <translation>Land des freien Verschiebens von Platz %1</translation>
    </message>
    <message>
        <source>armies of seat %1</source>
        <translation>Armeen von Platz %1</translation>
    </message>
    <message>
        <source>country count of seat %1</source>
        <translation>Länderzahl von Platz %1</translation>
    </message>
    <message>
        <source>start armies left of seat %1</source>
        <translation>übrige Startarmeen von Platz %1</translation>
    </message>
    <message>
        <source>attack style of seat %1</source>
        <translation>Angriffsweise von Platz %1</translation>
    </message>
    <message>
        <source>defence style of seat %1</source>
        <translation>Verteidigungsweise von Platz %1</translation>
    </message>
    <message>
        <source>conquered flag of seat %1</source>
        <translation>Merker „erobert“ von Platz %1</translation>
    </message>
    <message>
        <source>current player</source>
        <translation>aktueller Spieler</translation>
    </message>
    <message>
        <source>round</source>
        <translation>Runde</translation>
    </message>
    <message>
        <source>first seat of the turn order</source>
        <translation>erster Platz der Zugfolge</translation>
    </message>
    <message>
        <source>transport step</source>
        <translation>Verschiebeschritt</translation>
    </message>
    <message>
        <source>display log flag</source>
        <translation>Merker „Zugprotokoll anzeigen“</translation>
    </message>
    <message>
        <source>fortify at start flag</source>
        <translation>Merker „Zu Beginn verstärken“</translation>
    </message>
    <message>
        <source>random setup flag</source>
        <translation>Merker „Zufällige Aufstellung“</translation>
    </message>
    <message>
        <source>game phase</source>
        <translation>Spielphase</translation>
    </message>
    <message>
        <source>active seat count</source>
        <translation>Zahl der Plätze im Spiel</translation>
    </message>
    <message>
        <source>draw count</source>
        <translation>Zahl der gezogenen Karten</translation>
    </message>
    <message>
        <source>trade-in count</source>
        <translation>Zahl der Karteneintausche</translation>
    </message>
    <message>
        <source>hand size of seat %1</source>
        <translation>Handgröße von Platz %1</translation>
    </message>
    <message>
        <source>card in slot %1 of seat %2</source>
        <translation>Karte in Fach %1 von Platz %2</translation>
    </message>
    <message>
        <source>state of card %1</source>
        <translation>Zustand von Karte %1</translation>
    </message>
    <message>
        <source>army history %1 of seat %2</source>
        <translation>Armeenverlauf %1 von Platz %2</translation>
    </message>
    <message>
        <source>country history %1 of seat %2</source>
        <translation>Länderverlauf %1 von Platz %2</translation>
    </message>
    <message>
        <source>scenario flag</source>
        <translation>Szenario-Merker</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file ends after line %1, before the %2</source>
        <translation>die Datei endet nach Zeile %1; es fehlt: %2</translation>
    </message>
    <message>
        <source>line %1: an empty value stands for the %2</source>
        <translation>Zeile %1: Ein leerer Wert steht für: %2</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot;, the %3, is not a whole number</source>
        <translation>Zeile %1: „%2“ (%3) ist keine ganze Zahl</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot;, the %3, does not fit -32768 to 32767</source>
        <translation>Zeile %1: „%2“ (%3) liegt nicht zwischen -32768 und 32767</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot;, the %3, must be %4 to %5</source>
        <translation>Zeile %1: „%2“ (%3) muss zwischen %4 und %5 liegen</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot;, the %3, must be 1, 2, 5, 10 or 50</source>
        <translation>Zeile %1: „%2“ (%3) muss 1, 2, 5, 10 oder 50 sein</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot;, the %3, is a card already held on line %4</source>
        <translation>Zeile %1: „%2“ (%3) ist eine Karte, die schon in Zeile %4 gehalten wird</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; names an exact-game block, but the block must start with &quot;%3&quot; on line %4</source>
        <translation>Zeile %1: „%2“ benennt einen Block des genauen Spielstands, aber der Block muss in Zeile %4 mit „%3“ beginnen</translation>
    </message>
    <message>
        <source>every seat&apos;s player type is 0 (none)</source>
        <translation>der Spielertyp jedes Platzes ist 0 (keiner)</translation>
    </message>
    <message>
        <source>line %1: country %2 is owned by seat %3, whose player type is 0 (none)</source>
        <translation>Zeile %1: Land %2 gehört Platz %3, dessen Spielertyp 0 (keiner) ist</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot;, the start armies left of seat %3, must be 0 to %4 for a seat in play</source>
        <translation>Zeile %1: „%2“ (übrige Startarmeen von Platz %3) muss für einen Platz im Spiel zwischen 0 und %4 liegen</translation>
    </message>
    <message>
        <source>lines 1 to 42: no seat in play owns a country, so the game would end at once with no winner</source>
        <translation>Zeilen 1 bis 42: Kein Platz im Spiel besitzt ein Land, also würde das Spiel sofort ohne Sieger enden</translation>
    </message>
    <message>
        <source>line %1: country %2, owned by seat %3, holds no army, nor does any other country, so no seat could ever take a turn</source>
        <translation>Zeile %1: Land %2 im Besitz von Platz %3 hat keine Armee, und kein anderes Land hat eine, also könnte nie ein Platz einen Zug machen</translation>
    </message>
    <message>
        <source>line %1: the trade-in count %2 is not 0 to %3</source>
        <translation>Zeile %1: Die Zahl der Karteneintausche %2 liegt nicht zwischen 0 und %3</translation>
    </message>
    <message>
        <source>line %1: the round %2 is below 0</source>
        <translation>Zeile %1: Die Runde %2 ist kleiner als 0</translation>
    </message>
    <message>
        <source>line %1: seat %2 holds %3 cards, so slot %4 cannot be empty</source>
        <translation>Zeile %1: Platz %2 hält %3 Karten, also kann Fach %4 nicht leer sein</translation>
    </message>
    <message>
        <source>line %1: seat %2 holds %3 cards, so slot %4 must be empty</source>
        <translation>Zeile %1: Platz %2 hält %3 Karten, also muss Fach %4 leer sein</translation>
    </message>
    <message>
        <source>line %1: card %2 is in a hand, so its state must be 1</source>
        <translation>Zeile %1: Karte %2 ist in einer Hand, also muss ihr Zustand 1 sein</translation>
    </message>
    <message>
        <source>line %1: card %2 is in no hand, so its state cannot be 1</source>
        <translation>Zeile %1: Karte %2 ist in keiner Hand, also kann ihr Zustand nicht 1 sein</translation>
    </message>
    <message>
        <source>line %1: the draw count %2 is not the %3 cards out of the draw pile</source>
        <translation>Zeile %1: Die Zahl der gezogenen Karten %2 ist nicht die %3 Karten außerhalb des Stapels</translation>
    </message>
    <message>
        <source>line %1: no card is left in the draw pile</source>
        <translation>Zeile %1: Im Stapel ist keine Karte mehr</translation>
    </message>
    <message>
        <source>line %1: a game that is not running has no round under way</source>
        <translation>Zeile %1: Ein Spiel, das nicht läuft, hat keine laufende Runde</translation>
    </message>
    <message>
        <source>line %1: a turn can only be waited for inside a round</source>
        <translation>Zeile %1: Auf einen Zug kann nur innerhalb einer Runde gewartet werden</translation>
    </message>
    <message>
        <source>line %1: seat %2, waited for, is not at place %3 of the turn order</source>
        <translation>Zeile %1: Platz %2, auf den gewartet wird, steht nicht an Stelle %3 der Zugfolge</translation>
    </message>
    <message>
        <source>line %1: seat %2 is waited for, but line 113 names the current player %3</source>
        <translation>Zeile %1: Auf Platz %2 wird gewartet, aber Zeile 113 nennt den aktuellen Spieler %3</translation>
    </message>
    <message>
        <source>line %1: seat %2, waited for, is not a human player</source>
        <translation>Zeile %1: Platz %2, auf den gewartet wird, ist kein menschlicher Spieler</translation>
    </message>
    <message>
        <source>line %1: seat %2 has %3 armies to place</source>
        <translation>Zeile %1: Platz %2 hat %3 Armeen zu setzen</translation>
    </message>
    <message>
        <source>line %1: seat %2 counts %3 countries, not 0 to %4</source>
        <translation>Zeile %1: Platz %2 zählt %3 Länder, nicht 0 bis %4</translation>
    </message>
    <message>
        <source>line %1: seat %2 holds %3 armies with its pool, more than %4</source>
        <translation>Zeile %1: Platz %2 hat mit seinem Vorrat %3 Armeen, mehr als %4</translation>
    </message>
    <message>
        <source>line %1: seat %2, waited for, places one army a turn, so its pool must be 1 and nothing selected</source>
        <translation>Zeile %1: Platz %2, auf den gewartet wird, setzt eine Armee pro Zug, also muss sein Vorrat 1 sein und nichts ausgewählt</translation>
    </message>
    <message>
        <source>line %1: seat %2, waited for, has no country to place its army on</source>
        <translation>Zeile %1: Platz %2, auf den gewartet wird, hat kein Land, auf das er seine Armee setzen kann</translation>
    </message>
    <message>
        <source>line %1: seat %2, waited for, has armies to place and no country to place them on</source>
        <translation>Zeile %1: Platz %2, auf den gewartet wird, hat Armeen zu setzen, aber kein Land, auf das er sie setzen kann</translation>
    </message>
    <message>
        <source>line %1: seat %2, waited for, has selected country %3, which it does not own</source>
        <translation>Zeile %1: Platz %2, auf den gewartet wird, hat Land %3 ausgewählt, das ihm nicht gehört</translation>
    </message>
    <message>
        <source>line %1: seat %2, waited for, has taken country %3, which it does not own</source>
        <translation>Zeile %1: Platz %2, auf den gewartet wird, hat Land %3 eingenommen, das ihm nicht gehört</translation>
    </message>
    <message>
        <source>line %1: seat %2, waited for, has moved to country %3, which it does not own</source>
        <translation>Zeile %1: Platz %2, auf den gewartet wird, hat nach Land %3 verschoben, das ihm nicht gehört</translation>
    </message>
    <message>
        <source>line %1: seat %2, waited for, has a target or a free move but no selection</source>
        <translation>Zeile %1: Platz %2, auf den gewartet wird, hat ein Ziel oder ein freies Verschieben, aber keine Auswahl</translation>
    </message>
    <message>
        <source>line %1: line 114 counts %2 seats in play, the seats&apos; types %3</source>
        <translation>Zeile %1: Zeile 114 zählt %2 Plätze im Spiel, die Spielertypen der Plätze %3</translation>
    </message>
    <message>
        <source>line %1: no seat in play has an army, so no turn could ever be played</source>
        <translation>Zeile %1: Kein Platz im Spiel hat eine Armee, also könnte nie ein Zug gespielt werden</translation>
    </message>
</context>
<context>
    <name>FirstGameGuide</name>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>Your first game</source>
        <translation>Dein erstes Spiel</translation>
    </message>
    <message>
        <source>A short tour of a turn. The game goes on while it is open: click and type as usual. Next and Back walk through it.</source>
        <translation>Ein kurzer Rundgang durch einen Zug. Das Spiel läuft weiter, solange er offen ist: Klicke und tippe wie gewohnt. Mit Weiter und Zurück gehst du ihn durch.</translation>
    </message>
    <message>
        <source>Your countries</source>
        <translation>Deine Länder</translation>
    </message>
    <message>
        <source>The ringed countries are yours. Each label shows its owner&apos;s mark and colour and the armies standing there.</source>
        <translation>Die umringten Länder gehören dir. Jede Beschriftung zeigt das Zeichen und die Farbe des Besitzers und die Armeen, die dort stehen.</translation>
    </message>
    <message>
        <source>Placing armies</source>
        <translation>Armeen setzen</translation>
    </message>
    <message>
        <source>Your new armies wait under Not Allocated. Click your countries to place them, one step a click; the keys 1 to 5 change the step.</source>
        <translation>Deine neuen Armeen warten unter „Nicht verteilt“. Klicke auf deine Länder, um sie zu setzen, einen Schritt pro Klick; die Tasten 1 bis 5 ändern den Schritt.</translation>
    </message>
    <message>
        <source>Attacking</source>
        <translation>Angreifen</translation>
    </message>
    <message>
        <source>Once all are placed, click your country with 2 armies or more, then an enemy neighbour. Each click throws the dice, shown below the map.</source>
        <translation>Sind alle gesetzt, klicke auf dein Land mit 2 oder mehr Armeen, dann auf einen feindlichen Nachbarn. Jeder Klick wirft die Würfel, die unter der Karte zu sehen sind.</translation>
    </message>
    <message>
        <source>Ending the turn</source>
        <translation>Den Zug beenden</translation>
    </message>
    <message>
        <source>End Turn hands over to the next player. Before that you may make one free move to a neighbour of your own; it ends your turn.</source>
        <translation>„Zug beenden“ übergibt an den nächsten Spieler. Davor darfst du einmal frei in ein eigenes Nachbarland verschieben; das beendet deinen Zug.</translation>
    </message>
    <message>
        <source>The status line</source>
        <translation>Die Statuszeile</translation>
    </message>
    <message>
        <source>Under the map: on the left, why a click did nothing; on the right, with a country selected, the odds of taking the enemy you point at.</source>
        <translation>Unter der Karte: links, warum ein Klick nichts bewirkt hat; rechts, wenn ein Land ausgewählt ist, die Chance, den Gegner zu erobern, auf den du zeigst.</translation>
    </message>
</context>
<context>
    <name>GameLog</name>
    <message>
        <source>%1 - Game Log</source>
        <translation>%1 - Spielprotokoll</translation>
    </message>
    <message>
        <source>=== Loaded from %1 ===</source>
        <translation>=== Geladen aus %1 ===</translation>
    </message>
    <message>
        <source>=== Round %1 ===</source>
        <translation>=== Runde %1 ===</translation>
    </message>
</context>
<context>
    <name>GameSession</name>
    <message>
        <source>The game in progress could not be kept: %1</source>
        <translation>Das laufende Spiel konnte nicht gesichert werden: %1</translation>
    </message>
    <message>
        <source>choose Remote for at least one seat</source>
        <translation>wähle für mindestens einen Platz „Netzwerk“</translation>
    </message>
    <message>
        <source>no game is under way on the board</source>
        <translation>auf dem Brett läuft kein Spiel</translation>
    </message>
    <message>
        <source>Player %1 is no human seat: only a human seat can be played from another machine</source>
        <translation>Spieler %1 ist kein menschlicher Platz: Nur ein menschlicher Platz kann von einem anderen Rechner aus gespielt werden</translation>
    </message>
    <message>
        <source>no secure random source for the join code</source>
        <translation>keine sichere Zufallsquelle für den Beitrittscode</translation>
    </message>
    <message>
        <source>No secure random source for the join code: the game cannot be hosted.</source>
        <translation>Keine sichere Zufallsquelle für den Beitrittscode: Das Spiel kann nicht gehostet werden.</translation>
    </message>
    <message>
        <source>The game cannot be hosted: %1</source>
        <translation>Das Spiel kann nicht gehostet werden: %1</translation>
    </message>
    <message>
        <source>The language changes at the next start.</source>
        <translation>Die Sprache wechselt beim nächsten Start.</translation>
    </message>
    <message>
        <source>A game was left unfinished. Resume it?</source>
        <translation>Ein Spiel wurde nicht beendet. Fortsetzen?</translation>
    </message>
    <message>
        <source>No key and certificate could be made for the host: the game cannot be hosted.</source>
        <translation>Für den Gastgeber konnten kein Schlüssel und kein Zertifikat erzeugt werden: Das Spiel kann nicht gehostet werden.</translation>
    </message>
</context>
<context>
    <name>HostDialog</name>
    <message>
        <source>Host Network Game</source>
        <translation>Netzwerkspiel hosten</translation>
    </message>
    <message>
        <source>Port:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Join code:</source>
        <translation>Beitrittscode:</translation>
    </message>
    <message>
        <source>Go on with the game on the board</source>
        <translation>Das Spiel auf dem Brett fortsetzen</translation>
    </message>
    <message>
        <source>Choose Remote for at least one seat.</source>
        <translation>Wähle für mindestens einen Platz „Netzwerk“.</translation>
    </message>
    <message>
        <source>Give the other players this machine&apos;s address, the port and the whole join code.
The port must be open to them. The code lets their machines make sure they reach this one;
the game travels encrypted.</source>
        <translation>Gib den anderen Spielern die Adresse dieses Rechners, den Port und den ganzen Beitrittscode.
Der Port muss für sie offen sein. Mit dem Code prüfen ihre Rechner, dass sie diesen erreichen;
das Spiel wird verschlüsselt übertragen.</translation>
    </message>
    <message>
        <source>How long each remote player&apos;s turn may take; when the time is up the turn ends, and after three such turns in a row the computer takes the seat over</source>
        <translation>Wie lange der Zug eines entfernten Spielers dauern darf; ist die Zeit um, endet der Zug, und nach drei solchen Zügen hintereinander übernimmt der Computer den Platz</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Turn clock:</source>
        <translation>Zugzeit:</translation>
    </message>
    <message>
        <source>Your name:</source>
        <translation>Dein Name:</translation>
    </message>
    <message>
        <source>Give a name of 1 to %1 letters, digits or signs.</source>
        <translation>Gib einen Namen aus 1 bis %1 Buchstaben, Ziffern oder Zeichen an.</translation>
    </message>
</context>
<context>
    <name>JoinDialog</name>
    <message>
        <source>%1 - Join Network Game</source>
        <translation>%1 - Netzwerkspiel beitreten</translation>
    </message>
    <message>
        <source>name or address of the host&apos;s computer</source>
        <translation>Name oder Adresse des Gastgeber-Rechners</translation>
    </message>
    <message>
        <source>Host &amp;address:</source>
        <translation>&amp;Adresse des Gastgebers:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>Join &amp;code:</source>
        <translation>Beitritts&amp;code:</translation>
    </message>
    <message>
        <source>&amp;Join</source>
        <translation>B&amp;eitreten</translation>
    </message>
    <message>
        <source>Ask the player who hosts the game for the address, port and join code.</source>
        <translation>Frag den Spieler, der das Spiel hostet, nach Adresse, Port und Beitrittscode.</translation>
    </message>
    <message>
        <source>e.g. 7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5A</source>
        <translation>z. B. 7KQ2-MX4D-0PRT-V9HC-4NB8-ZZ1E-K7W3-QJ5A</translation>
    </message>
    <message>
        <source>This is half a code: the host&apos;s fingerprint is missing. Ask the host for the whole code.</source>
        <translation>Das ist nur ein halber Code: Der Fingerabdruck des Gastgebers fehlt. Frag den Gastgeber nach dem ganzen Code.</translation>
    </message>
    <message>
        <source>&amp;Watch only</source>
        <translation>Nur &amp;zuschauen</translation>
    </message>
    <message>
        <source>See the board, the log and the chat without taking a seat</source>
        <translation>Brett, Protokoll und Chat sehen, ohne einen Platz zu nehmen</translation>
    </message>
    <message>
        <source>Your &amp;name:</source>
        <translation>Dein &amp;Name:</translation>
    </message>
</context>
<context>
    <name>JoinSettings</name>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
</context>
<context>
    <name>LobbyWindow</name>
    <message>
        <source>%1 - Lobby</source>
        <translation>%1 - Lobby</translation>
    </message>
    <message>
        <source>&amp;Start Game</source>
        <translation>Spiel &amp;starten</translation>
    </message>
    <message>
        <source>&amp;Ready</source>
        <translation>&amp;Bereit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Leave</source>
        <translation>&amp;Verlassen</translation>
    </message>
    <message>
        <source>Place this player in another free remote seat</source>
        <translation>Diesen Spieler auf einen anderen freien Netzwerkplatz setzen</translation>
    </message>
    <message>
        <source>Take Seat</source>
        <translation>Platz nehmen</translation>
    </message>
    <message>
        <source>Watching: nobody</source>
        <translation>Zuschauer: niemand</translation>
    </message>
    <message>
        <source>Watching: %1</source>
        <translation>Zuschauer: %1</translation>
    </message>
    <message>
        <source>Turn clock: %1 seconds for a remote player&apos;s turn</source>
        <translation>Zugzeit: %1 Sekunden für den Zug eines Netzwerkspielers</translation>
    </message>
    <message>
        <source>Turn clock: none</source>
        <translation>Zugzeit: keine</translation>
    </message>
    <message>
        <source>free</source>
        <translation>frei</translation>
    </message>
    <message>
        <source>ready</source>
        <translation>bereit</translation>
    </message>
    <message>
        <source>away</source>
        <translation>weg</translation>
    </message>
    <message>
        <source>Move to...</source>
        <translation>Setzen auf...</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spieler %1</translation>
    </message>
    <message>
        <source>Every player is ready: start when you like.</source>
        <translation>Alle Spieler sind bereit: Starte, wann du willst.</translation>
    </message>
    <message>
        <source>Waiting for every remote seat to be taken and its player ready.</source>
        <translation>Warte, bis jeder Netzwerkplatz besetzt und sein Spieler bereit ist.</translation>
    </message>
    <message>
        <source>You are watching. The game shows once the host starts it.</source>
        <translation>Du schaust zu. Das Spiel erscheint, sobald der Gastgeber es startet.</translation>
    </message>
    <message>
        <source>You sit at Player %1. Mark yourself ready; the host starts the game.</source>
        <translation>Du sitzt auf Spieler %1. Melde dich bereit; der Gastgeber startet das Spiel.</translation>
    </message>
    <message>
        <source>Take a free seat.</source>
        <translation>Nimm einen freien Platz.</translation>
    </message>
    <message>
        <source>You sit at Player %1 and are ready; the host starts the game.</source>
        <translation>Du sitzt auf Spieler %1 und bist bereit; der Gastgeber startet das Spiel.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Attack and Defense Strategy</source>
        <translation>Angriffs- und Verteidigungsstrategie</translation>
    </message>
    <message>
        <source>Basic Step for Transport</source>
        <translation>Grundschritt beim Verschieben</translation>
    </message>
    <message>
        <source>Keep Fighting until one country is Standing</source>
        <translation>Kämpfen, bis nur noch ein Land steht</translation>
    </message>
    <message>
        <source>Player Type Armies/InPull Countries Cards Continents</source>
        <translation>Spieler Typ Armeen/Vorrat Länder Karten Kontinente</translation>
    </message>
    <message>
        <source>Number of Trade-Ins done until now</source>
        <translation>Bisherige Anzahl der Karteneintausche</translation>
    </message>
    <message>
        <source>Cards Possesed:</source>
        <translation>Karten im Besitz:</translation>
    </message>
    <message>
        <source>Players Cards</source>
        <translation>Karten des Spielers</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>&amp;Instant</source>
        <translation>&amp;Sofort</translation>
    </message>
    <message>
        <source>&amp;Fast</source>
        <translation>S&amp;chnell</translation>
    </message>
    <message>
        <source>&amp;Normal</source>
        <translation>&amp;Normal</translation>
    </message>
    <message>
        <source>&amp;Slow</source>
        <translation>&amp;Langsam</translation>
    </message>
    <message>
        <source>System &amp;Default</source>
        <translation>&amp;Systemstandard</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;English</translation>
    </message>
    <message>
        <source>&amp;Deutsch</source>
        <translation>&amp;Deutsch</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;New Game</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>&amp;Resume Last Game</source>
        <translation>Letztes Spiel &amp;fortsetzen</translation>
    </message>
    <message>
        <source>L&amp;oad Game</source>
        <translation>Spiel &amp;laden</translation>
    </message>
    <message>
        <source>Save &amp;Game</source>
        <translation>Spiel &amp;speichern</translation>
    </message>
    <message>
        <source>L&amp;oad Scenario</source>
        <translation>Szenario l&amp;aden</translation>
    </message>
    <message>
        <source>&amp;Create Scenario</source>
        <translation>Szenario e&amp;rstellen</translation>
    </message>
    <message>
        <source>&amp;Stats</source>
        <translation>S&amp;tatistik</translation>
    </message>
    <message>
        <source>Co&amp;mmunication</source>
        <translation>&amp;Kommunikation</translation>
    </message>
    <message>
        <source>&amp;Host Network Game...</source>
        <translation>Netzwerkspiel &amp;hosten...</translation>
    </message>
    <message>
        <source>&amp;Join Network Game...</source>
        <translation>Netzwerkspiel be&amp;itreten...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Prefs</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>S&amp;tart Fortifying</source>
        <translation>Zu Beginn &amp;verstärken</translation>
    </message>
    <message>
        <source>&amp;Random Setup</source>
        <translation>&amp;Zufällige Aufstellung</translation>
    </message>
    <message>
        <source>Quic&amp;k Ending</source>
        <translation>&amp;Schnelles Ende</translation>
    </message>
    <message>
        <source>&amp;Display Turn Log</source>
        <translation>Zugprotokoll &amp;anzeigen</translation>
    </message>
    <message>
        <source>&amp;Colour Countries</source>
        <translation>Länder &amp;färben</translation>
    </message>
    <message>
        <source>Colour-&amp;Blind Palette</source>
        <translation>&amp;Palette für Farbenblinde</translation>
    </message>
    <message>
        <source>S&amp;ound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>Sound &amp;Volume</source>
        <translation>&amp;Lautstärke</translation>
    </message>
    <message>
        <source>Computer &amp;Speed</source>
        <translation>&amp;Computertempo</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>Sp&amp;rache</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Step</source>
        <translation>&amp;Schrittweite</translation>
    </message>
    <message>
        <source>&amp;Fight till Death</source>
        <translation>&amp;Kampf bis zum Tod</translation>
    </message>
    <message>
        <source>&amp;Attack</source>
        <translation>&amp;Angriff</translation>
    </message>
    <message>
        <source>&amp;Defense</source>
        <translation>&amp;Verteidigung</translation>
    </message>
    <message>
        <source>&amp;Cards</source>
        <translation>Ka&amp;rten</translation>
    </message>
    <message>
        <source>Trade Sooner</source>
        <translation>Früher eintauschen</translation>
    </message>
    <message>
        <source>Trade Later</source>
        <translation>Später eintauschen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Game &amp;Log</source>
        <translation>Spiel&amp;protokoll</translation>
    </message>
    <message>
        <source>&amp;Full Screen</source>
        <translation>&amp;Vollbild</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Low</source>
        <translation>&amp;Leise</translation>
    </message>
    <message>
        <source>&amp;Medium</source>
        <translation>&amp;Mittel</translation>
    </message>
    <message>
        <source>&amp;High</source>
        <translation>La&amp;ut</translation>
    </message>
    <message>
        <source>First-Game &amp;Guide</source>
        <translation>&amp;Einführung ins erste Spiel</translation>
    </message>
    <message>
        <source>Kordanth &amp;Handbook</source>
        <translation>Kordanth-&amp;Handbuch</translation>
    </message>
</context>
<context>
    <name>NetworkHosting</name>
    <message>
        <source>Computer Takes Over</source>
        <translation>Computer übernimmt</translation>
    </message>
    <message>
        <source>A Hard computer player plays this seat from now on</source>
        <translation>Ab jetzt spielt ein Computerspieler der Stufe Schwer diesen Platz</translation>
    </message>
    <message>
        <source>(port %1, code %2)</source>
        <translation>(Port %1, Code %2)</translation>
    </message>
    <message>
        <source>Waiting for Player %1 to come back</source>
        <translation>Warte auf die Rückkehr von Spieler %1</translation>
    </message>
    <message>
        <source>Waiting for Player %1 to join</source>
        <translation>Warte auf den Beitritt von Spieler %1</translation>
    </message>
    <message>
        <source>no key and certificate could be made for the host</source>
        <translation>für den Gastgeber konnten kein Schlüssel und kein Zertifikat erzeugt werden</translation>
    </message>
</context>
<context>
    <name>NewGameDialog</name>
    <message>
        <source>None</source>
        <translation>Keiner</translation>
    </message>
    <message>
        <source>Human</source>
        <translation>Mensch</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>Dummy</source>
        <translation>Dummy</translation>
    </message>
    <message>
        <source>Expert</source>
        <translation>Experte</translation>
    </message>
    <message>
        <source>Player #%1%2 :</source>
        <translation>Spieler #%1%2 :</translation>
    </message>
    <message>
        <source>Remote</source>
        <translation>Netzwerk</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RoundSkip</name>
    <message>
        <source>Skip to Your Turn (Space)</source>
        <translation>Weiter bis zu deinem Zug (Leertaste)</translation>
    </message>
</context>
<context>
    <name>StatisticsWindow</name>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Armies</source>
        <translation>Armeen</translation>
    </message>
    <message>
        <source>Countries</source>
        <translation>Länder</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>StatusLine</name>
    <message>
        <source>Thinking...</source>
        <translation>Denkt nach...</translation>
    </message>
</context>
<context>
    <name>TurnCountdown</name>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source>Player %1: %2 left</source>
        <translation>Spieler %1: noch %2</translation>
    </message>
</context>
<context>
    <name>kordanth::FindBar</name>
    <message>
        <source>Find in page</source>
        <translation>Auf der Seite suchen</translation>
    </message>
    <message>
        <source>Previous (Shift+F3)</source>
        <translation>Vorheriges (Umschalt+F3)</translation>
    </message>
    <message>
        <source>Next (F3)</source>
        <translation>Nächstes (F3)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not on this page</source>
        <translation>„%1“ steht nicht auf dieser Seite</translation>
    </message>
</context>
<context>
    <name>kordanth::GuideControls</name>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr zeigen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>kordanth::HandbookWindow</name>
    <message>
        <source>Kordanth Handbook</source>
        <translation>Kordanth-Handbuch</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
</context>
</TS>
