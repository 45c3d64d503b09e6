<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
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
    <name>QGnomeTheme</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Εντάξει</translation>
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
</TS>
