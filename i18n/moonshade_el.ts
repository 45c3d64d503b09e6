<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>Classroom</name>
    <message>
        <source>Moonshade – classroom view</source>
        <translation>Moonshade – προβολή για την τάξη</translation>
    </message>
    <message>
        <source>Moon A</source>
        <translation>Σελήνη Α</translation>
    </message>
    <message>
        <source>Moon B</source>
        <translation>Σελήνη Β</translation>
    </message>
    <message>
        <source>Maximum reflected intensity: </source>
        <extracomment>Its number follows.</extracomment>
        <translation>Μέγιστη ένταση ανακλώμενου φωτός: </translation>
    </message>
    <message>
        <source>Mean brightness of the disc: </source>
        <extracomment>Its number of percent follows.</extracomment>
        <translation>Μέση φωτεινότητα του δίσκου: </translation>
    </message>
    <message>
        <source>Lit share of the disc: </source>
        <extracomment>Its number of percent follows.</extracomment>
        <translation>Φωτισμένο μέρος του δίσκου: </translation>
    </message>
    <message>
        <source>Moon A: surface (glossiness)</source>
        <translation>Σελήνη Α: στιλπνότητα</translation>
    </message>
    <message>
        <source>Moon B: surface (glossiness)</source>
        <translation>Σελήνη Β: στιλπνότητα</translation>
    </message>
    <message>
        <source>smooth (mirror-like)</source>
        <translation>λεία (σαν καθρέφτης)</translation>
    </message>
    <message>
        <source>rough</source>
        <translation>τραχιά</translation>
    </message>
    <message>
        <source>Sets how rough this Moon&apos;s surface is: a low value is a smooth, mirror-like surface, a high value a rough one.</source>
        <translation>Ρυθμίζει πόσο τραχιά είναι η επιφάνεια αυτής της Σελήνης: μικρή τιμή σημαίνει λεία επιφάνεια, σαν καθρέφτη, μεγάλη τιμή σημαίνει τραχιά επιφάνεια.</translation>
    </message>
    <message>
        <source>Light intensity (both Moons)</source>
        <translation>Ένταση φωτός (κοινή)</translation>
    </message>
    <message>
        <source>dim</source>
        <translation>αμυδρό</translation>
    </message>
    <message>
        <source>bright</source>
        <translation>έντονο</translation>
    </message>
    <message>
        <source>Sets how strong the sunlight is; at low intensity the difference between the two surfaces shows best.</source>
        <translation>Ρυθμίζει πόσο δυνατό είναι το φως του Ήλιου· σε χαμηλή ένταση η διαφορά ανάμεσα στις δύο επιφάνειες φαίνεται καλύτερα.</translation>
    </message>
    <message>
        <source>Sun – Moon angle (both Moons)</source>
        <translation>Γωνία Ήλιου – Σελήνης (κοινή)</translation>
    </message>
    <message>
        <source>Sets the angle of the Sun – Moon line with the X axis, as in the position diagram.</source>
        <translation>Ρυθμίζει τη γωνία της ευθείας Ήλιου – Σελήνης με τον άξονα x, όπως στο διάγραμμα των θέσεων.</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Καθρέφτης</translation>
    </message>
    <message>
        <source>Makes Moon B a perfect mirror (glossiness 0.00) beside the rough Moon A.</source>
        <translation>Κάνει τη Σελήνη Β τέλειο καθρέφτη (στιλπνότητα 0,00) δίπλα στην τραχιά Σελήνη Α.</translation>
    </message>
    <message>
        <source>Polished</source>
        <translation>Γυαλισμένη</translation>
    </message>
    <message>
        <source>Makes Moon B polished (glossiness 0.01) beside the rough Moon A, in low light.</source>
        <translation>Κάνει τη Σελήνη Β γυαλισμένη (στιλπνότητα 0,01) δίπλα στην τραχιά Σελήνη Α, σε χαμηλό φως.</translation>
    </message>
    <message>
        <source>Rough</source>
        <translation>Τραχιά</translation>
    </message>
    <message>
        <source>Makes Moon B as rough as Moon A (glossiness 2.00), so both look alike.</source>
        <translation>Κάνει τη Σελήνη Β τόσο τραχιά όσο και η Σελήνη Α (στιλπνότητα 2,00), ώστε να φαίνονται ίδιες.</translation>
    </message>
    <message>
        <source>Low light</source>
        <translation>Χαμηλό φως</translation>
    </message>
    <message>
        <source>Turns the light down to 100, where the effect shows best without going dark.</source>
        <translation>Χαμηλώνει το φως στο 100, όπου η διαφορά φαίνεται καλύτερα χωρίς να σκοτεινιάζει.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Ήλιος</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Σελήνη</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Γη</translation>
    </message>
    <message>
        <source>sunlight</source>
        <translation>ηλιακό φως</translation>
    </message>
    <message>
        <source>incoming light</source>
        <translation>προσπίπτον φως</translation>
    </message>
    <message>
        <source>mirror direction</source>
        <translation>κατεύθυνση ανάκλασης</translation>
    </message>
    <message>
        <source>surface</source>
        <translation>επιφάνεια</translation>
    </message>
    <message>
        <source>reflection lobe</source>
        <translation>λοβός ανάκλασης</translation>
    </message>
    <message>
        <source>A</source>
        <extracomment>The mark of Moon A on the brightness curve: the letter that names it in &quot;Moon A&quot;.</extracomment>
        <translation>Α</translation>
    </message>
    <message>
        <source>B</source>
        <extracomment>The mark of Moon B on the brightness curve: the letter that names it in &quot;Moon B&quot;.</extracomment>
        <translation>Β</translation>
    </message>
    <message>
        <source>model</source>
        <translation>μοντέλο</translation>
    </message>
    <message>
        <source>matte</source>
        <translation>ματ</translation>
    </message>
    <message>
        <source>real Moon</source>
        <translation>πραγματική Σελήνη</translation>
    </message>
    <message>
        <source>Chooses how this Moon reflects: the program&apos;s model, a matte surface, or the law that describes the real Moon.</source>
        <translation>Επιλέγει πώς ανακλά το φως αυτή η Σελήνη: όπως το μοντέλο του προγράμματος, όπως μια ματ επιφάνεια ή με τον νόμο που περιγράφει την πραγματική Σελήνη.</translation>
    </message>
    <message>
        <source>Mean brightness against glossiness</source>
        <translation>Μέση φωτεινότητα ως προς τη στιλπνότητα</translation>
    </message>
    <message>
        <source>Brightness across the disc</source>
        <translation>Φωτεινότητα κατά μήκος του δίσκου</translation>
    </message>
    <message>
        <source>away from the Sun</source>
        <translation>μακριά από τον Ήλιο</translation>
    </message>
    <message>
        <source>towards the Sun</source>
        <translation>προς τον Ήλιο</translation>
    </message>
    <message>
        <source>glossiness</source>
        <extracomment>Followed by its number, as in &quot;glossiness 0.01, smooth&quot;.</extracomment>
        <translation>στιλπνότητα</translation>
    </message>
    <message>
        <source>What to look for</source>
        <translation>Τι να προσέξετε</translation>
    </message>
    <message>
        <source>Save picture…</source>
        <translation>Αποθήκευση εικόνας…</translation>
    </message>
    <message>
        <source>Saves the whole view or one Moon as a PNG picture (Ctrl+S); Ctrl+C copies the view.</source>
        <translation>Αποθηκεύει όλη την προβολή ή μία Σελήνη ως εικόνα PNG (Ctrl+S)· με Ctrl+C αντιγράφεται η προβολή.</translation>
    </message>
    <message>
        <source>Save picture</source>
        <translation>Αποθήκευση εικόνας</translation>
    </message>
    <message>
        <source>The whole view</source>
        <translation>Όλη η προβολή</translation>
    </message>
    <message>
        <source>Moons with read-outs</source>
        <translation>Οι Σελήνες με τις ενδείξεις</translation>
    </message>
    <message>
        <source>As on screen</source>
        <translation>Όπως στην οθόνη</translation>
    </message>
    <message>
        <source>Picture of:</source>
        <translation>Τι να αποθηκευτεί:</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Μέγεθος:</translation>
    </message>
    <message>
        <source>PNG pictures (*.png)</source>
        <translation>Εικόνες PNG (*.png)</translation>
    </message>
    <message>
        <source>Could not write %1: %2</source>
        <extracomment>%1 is the file, %2 what went wrong.</extracomment>
        <translation>Δεν ήταν δυνατή η εγγραφή του αρχείου %1: %2</translation>
    </message>
    <message>
        <source>Moon A surface law</source>
        <translation>Νόμος επιφάνειας της Σελήνης Α</translation>
    </message>
    <message>
        <source>Moon B surface law</source>
        <translation>Νόμος επιφάνειας της Σελήνης Β</translation>
    </message>
    <message>
        <source>Moon A surface</source>
        <translation>Επιφάνεια της Σελήνης Α</translation>
    </message>
    <message>
        <source>Moon B surface</source>
        <translation>Επιφάνεια της Σελήνης Β</translation>
    </message>
    <message>
        <source>Light intensity</source>
        <translation>Ένταση του φωτός</translation>
    </message>
    <message>
        <source>Sun – Moon angle</source>
        <translation>Γωνία Ήλιου – Σελήνης</translation>
    </message>
    <message>
        <source>intensity</source>
        <extracomment>Followed by its number, as in &quot;intensity 100, dim&quot;.</extracomment>
        <translation>ένταση</translation>
    </message>
    <message>
        <source>angle</source>
        <extracomment>Followed by its number of degrees, as in &quot;angle 2°&quot;.</extracomment>
        <translation>γωνία</translation>
    </message>
    <message>
        <source>a perfect mirror</source>
        <extracomment>A surface of glossiness 0.00.</extracomment>
        <translation>τέλειος καθρέφτης</translation>
    </message>
    <message>
        <source>smooth</source>
        <extracomment>A surface of glossiness up to 0.20.</extracomment>
        <translation>λεία</translation>
    </message>
    <message>
        <source>medium</source>
        <extracomment>Between smooth and rough, or between dim and bright.</extracomment>
        <translation>μέτρια</translation>
    </message>
    <message>
        <source>Shows or hides the short guide to what the view shows.</source>
        <translation>Δείχνει ή κρύβει τον σύντομο οδηγό για όσα δείχνει η προβολή.</translation>
    </message>
    <message>
        <source>Moons only</source>
        <translation>Μόνο οι Σελήνες</translation>
    </message>
    <message>
        <source>Shows only the two Moons and their read-outs, as large as the window allows (key M).</source>
        <translation>Δείχνει μόνο τις δύο Σελήνες και τις ενδείξεις τους, όσο μεγάλες επιτρέπει το παράθυρο (πλήκτρο M).</translation>
    </message>
    <message>
        <source>Bright room</source>
        <translation>Φωτεινή αίθουσα</translation>
    </message>
    <message>
        <source>Colours for a bright room: a grey sky instead of a black one.</source>
        <translation>Χρώματα για φωτεινή αίθουσα: γκρίζος ουρανός αντί για μαύρο.</translation>
    </message>
    <message>
        <source>; </source>
        <extracomment>Between the parts of a picture&apos;s description, as in &quot;Moon B: polished; one small bright spot&quot;.</extracomment>
        <translation>· </translation>
    </message>
    <message>
        <source>polished</source>
        <translation>γυαλισμένη</translation>
    </message>
    <message>
        <source>one small bright spot</source>
        <translation>ένα μικρό φωτεινό σημείο</translation>
    </message>
    <message>
        <source>its sunlit side bright</source>
        <translation>η φωτισμένη πλευρά της λάμπει</translation>
    </message>
    <message>
        <source>dark</source>
        <translation>σκοτεινή</translation>
    </message>
    <message>
        <source>mean brightness</source>
        <extracomment>Followed by its number of percent.</extracomment>
        <translation>μέση φωτεινότητα</translation>
    </message>
    <message>
        <source>Reflection lobe of Moon A</source>
        <translation>Λοβός ανάκλασης της Σελήνης Α</translation>
    </message>
    <message>
        <source>Reflection lobe of Moon B</source>
        <translation>Λοβός ανάκλασης της Σελήνης Β</translation>
    </message>
    <message>
        <source>narrow</source>
        <extracomment>A reflection lobe for a smooth surface.</extracomment>
        <translation>στενός</translation>
    </message>
    <message>
        <source>wide</source>
        <extracomment>A reflection lobe for a rough surface.</extracomment>
        <translation>πλατύς</translation>
    </message>
    <message>
        <source>Sun, Moon and Earth seen from above</source>
        <extracomment>Followed by the angle of the Sun - Moon line, as in &quot;... seen from above; angle 2°&quot;.</extracomment>
        <translation>Ήλιος, Σελήνη και Γη από ψηλά</translation>
    </message>
    <message>
        <source>Brightness against phase</source>
        <translation>Λαμπρότητα ανά φάση</translation>
    </message>
    <message>
        <source>phase angle</source>
        <extracomment>The angle at the Moon between the Sun and the Earth; 0° at full Moon.</extracomment>
        <translation>γωνία φάσης</translation>
    </message>
    <message>
        <source>measured Moon</source>
        <extracomment>The real Moon&apos;s brightness as measured by astronomers.</extracomment>
        <translation>μετρημένη Σελήνη</translation>
    </message>
    <message>
        <source>At half phase: A %1, B %2 of full; the real Moon %3.</source>
        <extracomment>Both Moons&apos; brightness at phase angle 90° as a share of their brightness at full Moon; the first two numbers are Moon A&apos;s and Moon B&apos;s, the last the real Moon&apos;s.</extracomment>
        <translation>Σε φάση 90°: Α %1, Β %2 της πανσελήνου· πραγματική Σελήνη %3.</translation>
    </message>
    <message>
        <source>Seen from</source>
        <translation>Θέα από</translation>
    </message>
    <message>
        <source>the Earth</source>
        <extracomment>Seen from: the Earth.</extracomment>
        <translation>τη Γη</translation>
    </message>
    <message>
        <source>close up</source>
        <extracomment>Seen from: close up.</extracomment>
        <translation>κοντά</translation>
    </message>
    <message>
        <source>From the Earth the Moon is far away: its whole face is seen and the sunlight falls in parallel. Close up, the Moons are seen as the MOON window sees its Moon.</source>
        <translation>Από τη Γη η Σελήνη είναι πολύ μακριά: φαίνεται όλο το πρόσωπό της και το φως του Ήλιου πέφτει παράλληλα. Από κοντά, οι Σελήνες φαίνονται όπως στο παράθυρο ΣΕΛΗΝΗ.</translation>
    </message>
    <message>
        <source>Brightest possible: lower the light</source>
        <extracomment>A read-out&apos;s last line when some facet of the picture is at the brightest grey the screen shows (240): more light could not make it look brighter.</extracomment>
        <translation>Στο όριο: λιγότερο φως</translation>
    </message>
    <message>
        <source>brightest possible in places; lower the light</source>
        <extracomment>A part of a Moon&apos;s description: some of its disc is at the brightest grey the screen shows.</extracomment>
        <translation>σε σημεία το φωτεινότερο δυνατό· χαμηλώστε το φως</translation>
    </message>
    <message>
        <source>No effect on a matte surface</source>
        <extracomment>Under Moon A&apos;s or Moon B&apos;s glossiness slider, which a matte surface does not use.</extracomment>
        <translation>Δεν ισχύει για ματ επιφάνεια</translation>
    </message>
    <message>
        <source>No effect on the real Moon</source>
        <extracomment>Under Moon A&apos;s or Moon B&apos;s glossiness slider, which the real Moon&apos;s law does not use.</extracomment>
        <translation>Δεν ισχύει για πραγματική Σελήνη</translation>
    </message>
    <message>
        <source>Full Moon: matte or real?</source>
        <translation>Πανσέληνος: ματ ή πραγματική;</translation>
    </message>
    <message>
        <source>A matte Moon A beside the real Moon&apos;s surface on Moon B, seen from the Earth near full Moon, in a light where neither reaches the brightest grey.</source>
        <translation>Ματ Σελήνη Α δίπλα στην επιφάνεια της πραγματικής Σελήνης στη Σελήνη Β, όπως φαίνονται από τη Γη κοντά στην πανσέληνο, σε φως όπου καμία δεν φτάνει το φωτεινότερο γκρίζο.</translation>
    </message>
    <message>
        <source>matte: the same in every direction</source>
        <extracomment>The name of a matte surface&apos;s reflection chart, a half-circle.</extracomment>
        <translation>ματ: ίδια προς κάθε κατεύθυνση</translation>
    </message>
    <message>
        <source>real Moon: brighter towards grazing views</source>
        <extracomment>The name of the real Moon&apos;s reflection chart, which grows towards grazing views.</extracomment>
        <translation>πραγματική Σελήνη: φωτεινότερη σε πλάγια θέα</translation>
    </message>
    <message>
        <source>What to look for: both Moons are lit by the same Sun and seen from the Earth.</source>
        <translation>Τι να προσέξετε: και οι δύο Σελήνες φωτίζονται από τον ίδιο Ήλιο και φαίνονται από τη Γη.</translation>
    </message>
    <message>
        <source>Moon A is rough: its many small facets send the light in every direction, so the whole sunlit side shines.</source>
        <translation>Η Σελήνη Α είναι τραχιά: τα πολλά μικρά κομμάτια της επιφάνειάς της στέλνουν το φως προς κάθε κατεύθυνση, γι’ αυτό λάμπει όλη η φωτισμένη πλευρά της.</translation>
    </message>
    <message>
        <source>Moon B is rough: its many small facets send the light in every direction, so the whole sunlit side shines.</source>
        <translation>Η Σελήνη Β είναι τραχιά: τα πολλά μικρά κομμάτια της επιφάνειάς της στέλνουν το φως προς κάθε κατεύθυνση, γι’ αυτό λάμπει όλη η φωτισμένη πλευρά της.</translation>
    </message>
    <message>
        <source>Moon A is polished like a mirror: it sends the light back in one narrow direction, so only a small spot shines and the rest of its disc stays dark.</source>
        <translation>Η Σελήνη Α είναι γυαλισμένη σαν καθρέφτης: στέλνει το φως πίσω προς μία μόνο στενή κατεύθυνση, γι’ αυτό λάμπει μόνο ένα μικρό σημείο και ο υπόλοιπος δίσκος της μένει σκοτεινός.</translation>
    </message>
    <message>
        <source>Moon B is polished like a mirror: it sends the light back in one narrow direction, so only a small spot shines and the rest of its disc stays dark.</source>
        <translation>Η Σελήνη Β είναι γυαλισμένη σαν καθρέφτης: στέλνει το φως πίσω προς μία μόνο στενή κατεύθυνση, γι’ αυτό λάμπει μόνο ένα μικρό σημείο και ο υπόλοιπος δίσκος της μένει σκοτεινός.</translation>
    </message>
    <message>
        <source>Moon A is matte: it sends the light equally in every direction, so its disc is brightest where the Sun stands high and darkens towards its edge.</source>
        <translation>Η Σελήνη Α είναι ματ: στέλνει το φως εξίσου προς κάθε κατεύθυνση, γι’ αυτό ο δίσκος της είναι φωτεινότερος εκεί όπου ο Ήλιος είναι ψηλά και σκουραίνει προς την άκρη του.</translation>
    </message>
    <message>
        <source>Moon B is matte: it sends the light equally in every direction, so its disc is brightest where the Sun stands high and darkens towards its edge.</source>
        <translation>Η Σελήνη Β είναι ματ: στέλνει το φως εξίσου προς κάθε κατεύθυνση, γι’ αυτό ο δίσκος της είναι φωτεινότερος εκεί όπου ο Ήλιος είναι ψηλά και σκουραίνει προς την άκρη του.</translation>
    </message>
    <message>
        <source>Moon A reflects as the real Moon does: its disc stays evenly bright right up to its edge.</source>
        <translation>Η Σελήνη Α ανακλά όπως η πραγματική Σελήνη: ο δίσκος της μένει ομοιόμορφα φωτεινός ως την άκρη του.</translation>
    </message>
    <message>
        <source>Moon B reflects as the real Moon does: its disc stays evenly bright right up to its edge.</source>
        <translation>Η Σελήνη Β ανακλά όπως η πραγματική Σελήνη: ο δίσκος της μένει ομοιόμορφα φωτεινός ως την άκρη του.</translation>
    </message>
    <message>
        <source>A mirror-like Moon would be almost invisible from the Earth; the Moon we see is bright all over, so its surface must be rough.</source>
        <translation>Μια Σελήνη σαν καθρέφτης θα ήταν σχεδόν αόρατη από τη Γη· η Σελήνη που βλέπουμε είναι φωτεινή παντού, άρα η επιφάνειά της πρέπει να είναι τραχιά.</translation>
    </message>
    <message>
        <source>Compare the edges, best near full Moon: the Moon we see stays bright to its edge, as the real Moon&apos;s law does, and a matte Moon does not.</source>
        <translation>Συγκρίνετε τις άκρες, καλύτερα κοντά στην πανσέληνο: η Σελήνη που βλέπουμε μένει φωτεινή ως την άκρη της, όπως με τον νόμο της πραγματικής Σελήνης, ενώ μια ματ Σελήνη όχι.</translation>
    </message>
    <message>
        <source>Both Moons reflect the same way, so they look alike.</source>
        <translation>Και οι δύο Σελήνες ανακλούν με τον ίδιο τρόπο, γι’ αυτό μοιάζουν.</translation>
    </message>
    <message>
        <source>Both light their whole sunlit side, as the Moon we see does; a mirror could not.</source>
        <translation>Και οι δύο φωτίζουν όλη τη φωτισμένη πλευρά τους, όπως η Σελήνη που βλέπουμε· ένας καθρέφτης δεν θα μπορούσε.</translation>
    </message>
    <message>
        <source>Copy link</source>
        <extracomment>The button that copies a link (in the browser) or a command line (on the desktop) which opens the classroom view exactly as it is now.</extracomment>
        <translation>Σύνδεσμος</translation>
    </message>
    <message>
        <source>Copies a link that opens this view as it is now: both Moons, the light, the angle and what the view shows. On the desktop it is the command line that does so.</source>
        <translation>Αντιγράφει έναν σύνδεσμο που ανοίγει αυτή την προβολή όπως είναι τώρα: και τις δύο Σελήνες, το φως, τη γωνία και ό,τι δείχνει η προβολή. Στον υπολογιστή είναι η γραμμή εντολών που το κάνει.</translation>
    </message>
    <message>
        <source>Copied: the link opens the view as it is now.</source>
        <translation>Αντιγράφηκε: ο σύνδεσμος ανοίγει την προβολή όπως είναι τώρα.</translation>
    </message>
    <message>
        <source>Out of range in the link, so set to the nearest value: %1.</source>
        <extracomment>A link that opens the classroom view gave numbers outside what the view takes; %1 names them as the link does (for instance &quot;b, light&quot;).</extracomment>
        <translation>Εκτός ορίων στον σύνδεσμο, οπότε ορίστηκαν στην πλησιέστερη τιμή: %1.</translation>
    </message>
    <message>
        <source>Not understood in the link, so ignored: %1.</source>
        <extracomment>A link gave keys or values the view does not know; %1 names them as the link does.</extracomment>
        <translation>Δεν έγιναν κατανοητά στον σύνδεσμο και αγνοήθηκαν: %1.</translation>
    </message>
    <message>
        <source>the picture would be %1 × %2 pixels, more than the %3 megapixels a picture may have</source>
        <extracomment>What went wrong in &quot;Could not write %1: %2&quot;: %1 x %2 is the size asked for in pixels, %3 the most megapixels (millions of pixels) a picture may have.</extracomment>
        <translation>η εικόνα θα είχε %1 × %2 εικονοστοιχεία, περισσότερα από τα %3 εκατομμύρια εικονοστοιχεία (megapixels) που επιτρέπονται σε μια εικόνα</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>Intensity = </source>
        <extracomment>The read-out when the window opens; its number follows.</extracomment>
        <translation>Ένταση = </translation>
    </message>
    <message>
        <source>Intensity=</source>
        <extracomment>The read-out after a change of the bar; its number follows.</extracomment>
        <translation>Ένταση=</translation>
    </message>
    <message>
        <source>Glossiness=</source>
        <extracomment>Its number follows.</extracomment>
        <translation>Στιλπνότητα=</translation>
    </message>
    <message>
        <source>Angle of the Sun - Moon line with the X-Axis=</source>
        <extracomment>Its number of degrees follows.</extracomment>
        <translation>Γωνία της ευθείας Ήλιου - Σελήνης με τον άξονα x=</translation>
    </message>
    <message>
        <source>Wait for calculations</source>
        <translation>Περιμένετε: γίνονται υπολογισμοί</translation>
    </message>
    <message>
        <source>CONTROLS</source>
        <translation>ΡΥΘΜΙΣΕΙΣ</translation>
    </message>
    <message>
        <source>END</source>
        <translation>ΤΕΛΟΣ</translation>
    </message>
</context>
<context>
    <name>Glossiness</name>
    <message>
        <source>Glossiness</source>
        <translation>Στιλπνότητα</translation>
    </message>
</context>
<context>
    <name>Introduction</name>
    <message>
        <source>This software examines Al Haytham&apos;s proof that the Moon&apos;s surface does not reflect the way a mirror reflects the light. Al Haytham proved that if that was the case then the Moon would have been almost invisible.</source>
        <extracomment>The scholar is named as the schoolbooks of the language name him.</extracomment>
        <translation>Το πρόγραμμα αυτό εξετάζει την απόδειξη του Αλχαζέν ότι η επιφάνεια της Σελήνης δεν ανακλά το φως με τον τρόπο που το ανακλά ένας καθρέφτης. Ο Αλχαζέν απέδειξε ότι, αν συνέβαινε κάτι τέτοιο, η Σελήνη θα ήταν σχεδόν αόρατη.</translation>
    </message>
    <message>
        <source>How the roughness of its surface decides how bright the Moon looks</source>
        <translation>Πώς η τραχύτητα της επιφάνειάς της καθορίζει πόσο φωτεινή φαίνεται η Σελήνη</translation>
    </message>
    <message>
        <source>INTRODUCTION</source>
        <translation>ΕΙΣΑΓΩΓΗ</translation>
    </message>
    <message>
        <source>START</source>
        <translation>ΕΝΑΡΞΗ</translation>
    </message>
    <message>
        <source>CLASSROOM VIEW</source>
        <translation>ΠΡΟΒΟΛΗ ΓΙΑ ΤΗΝ ΤΑΞΗ</translation>
    </message>
</context>
<context>
    <name>Moon</name>
    <message>
        <source>MAXIMUM INTENSITY OF REFLECTED LIGHT= </source>
        <extracomment>A message box: the number follows the text directly.</extracomment>
        <translation>ΜΕΓΙΣΤΗ ΕΝΤΑΣΗ ΑΝΑΚΛΩΜΕΝΟΥ ΦΩΤΟΣ= </translation>
    </message>
    <message>
        <source>MOON</source>
        <translation>ΣΕΛΗΝΗ</translation>
    </message>
</context>
<context>
    <name>Position</name>
    <message>
        <source>Position of Sun, Moon and Earth</source>
        <translation>Θέσεις Ήλιου, Σελήνης και Γης</translation>
    </message>
</context>
<context>
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <translation>Φάκελος</translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Μονάδα δίσκου</translation>
    </message>
</context>
<context>
    <name>QFileDialog</name>
    <message>
        <source>Look in:</source>
        <translation>Αναζήτηση σε:</translation>
    </message>
    <message>
        <source>File &amp;name:</source>
        <translation>Όνομα &amp;αρχείου:</translation>
    </message>
    <message>
        <source>Files of type:</source>
        <translation>Αρχεία τύπου:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Αποθήκευση</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Πίσω</translation>
    </message>
    <message>
        <source>Go back</source>
        <translation>Μετάβαση πίσω</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Εμπρός</translation>
    </message>
    <message>
        <source>Go forward</source>
        <translation>Μετάβαση εμπρός</translation>
    </message>
    <message>
        <source>Parent Directory</source>
        <translation>Γονικός φάκελος</translation>
    </message>
    <message>
        <source>Go to the parent directory</source>
        <translation>Μετάβαση στον γονικό φάκελο</translation>
    </message>
    <message>
        <source>Create New Folder</source>
        <translation>Δημιουργία νέου φακέλου</translation>
    </message>
    <message>
        <source>Create a New Folder</source>
        <translation>Δημιουργία ενός νέου φακέλου</translation>
    </message>
    <message>
        <source>List View</source>
        <translation>Προβολή λίστας</translation>
    </message>
    <message>
        <source>Change to list view mode</source>
        <translation>Αλλαγή σε προβολή λίστας</translation>
    </message>
    <message>
        <source>Detail View</source>
        <translation>Προβολή λεπτομερειών</translation>
    </message>
    <message>
        <source>Change to detail view mode</source>
        <translation>Αλλαγή σε προβολή λεπτομερειών</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Πλευρική στήλη</translation>
    </message>
    <message>
        <source>List of places and bookmarks</source>
        <translation>Λίστα θέσεων και σελιδοδεικτών</translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Αρχεία</translation>
    </message>
    <message>
        <source>Recent Places</source>
        <translation>Πρόσφατες θέσεις</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Μετονομασία</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Διαγραφή</translation>
    </message>
    <message>
        <source>Show &amp;hidden files</source>
        <translation>Εμφάνιση &amp;κρυφών αρχείων</translation>
    </message>
    <message>
        <source>&amp;New Folder</source>
        <translation>&amp;Νέος φάκελος</translation>
    </message>
    <message>
        <source>New Folder</source>
        <translation>Νέος φάκελος</translation>
    </message>
    <message>
        <source>Show </source>
        <translation>Εμφάνιση </translation>
    </message>
    <message>
        <source>%1 already exists.
Do you want to replace it?</source>
        <translation>Το %1 υπάρχει ήδη.
Θέλετε να αντικατασταθεί;</translation>
    </message>
    <message>
        <source>%1
Directory not found.
Please verify the correct directory name was given.</source>
        <translation>%1
Ο φάκελος δεν βρέθηκε.
Ελέγξτε ότι δόθηκε το σωστό όνομα φακέλου.</translation>
    </message>
    <message>
        <source>%1
File not found.
Please verify the correct file name was given.</source>
        <translation>%1
Το αρχείο δεν βρέθηκε.
Ελέγξτε ότι δόθηκε το σωστό όνομα αρχείου.</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is write protected.
Do you want to delete it anyway?</source>
        <translation>Το «%1» προστατεύεται από εγγραφή.
Να διαγραφεί παρ’ όλα αυτά;</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Θέλετε σίγουρα να διαγραφεί το «%1»;</translation>
    </message>
    <message>
        <source>Could not delete directory.</source>
        <translation>Δεν ήταν δυνατή η διαγραφή του φακέλου.</translation>
    </message>
</context>
<context>
    <name>QFileSystemModel</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Μέγεθος</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Τύπος</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Ημερομηνία τροποποίησης</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Υπολογιστής</translation>
    </message>
</context>
<context>
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Εντάξει</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Άκυρο</translation>
    </message>
</context>
<context>
    <name>QLineEdit</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Αντιγραφή</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Επιλογή όλων</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>Ό&amp;χι</translation>
    </message>
</context>
<context>
    <name>QScrollBar</name>
    <message>
        <source>Scroll here</source>
        <translation>Κύλιση εδώ</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Αριστερό άκρο</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Δεξί άκρο</translation>
    </message>
    <message>
        <source>Page left</source>
        <translation>Μία σελίδα αριστερά</translation>
    </message>
    <message>
        <source>Page right</source>
        <translation>Μία σελίδα δεξιά</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Κύλιση αριστερά</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Κύλιση δεξιά</translation>
    </message>
</context>
<context>
    <name>Web</name>
    <message>
        <source>Moonshade has ended.</source>
        <translation>Το Moonshade τερμάτισε.</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Ξεκινήστε ξανά</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message>
        <source>Moonshade: why the Moon is no mirror</source>
        <translation>Moonshade: γιατί η Σελήνη δεν είναι καθρέφτης</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
</context>
</TS>
