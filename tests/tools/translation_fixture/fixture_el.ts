<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>Fixture</name>
    <message>
        <source>A translated text</source>
        <translation>Ένα μεταφρασμένο κείμενο</translation>
    </message>
    <message>
        <source>A text that is gone</source>
        <translation>Ένα κείμενο που δεν υπάρχει πια</translation>
    </message>
</context>
</TS>
