<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CycleController</name>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>History</name>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n minute(s)</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ServerCycle</name>
    <message numerus="yes">
        <source>%n minute(s) added.</source>
        <translation>
            <numerusform>%n minute added.</numerusform>
            <numerusform>%n minutes added.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>THistory</name>
    <message numerus="yes">
        <source>%1 of %n minute(s)</source>
        <translation>
            <numerusform>%1 of %n minute</numerusform>
            <numerusform>%1 of %n minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged line(s) of the record skipped.</source>
        <translation>
            <numerusform>%n damaged line of the record was skipped.</numerusform>
            <numerusform>%n damaged lines of the record were skipped.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TLimits</name>
    <message numerus="yes">
        <source>%n damaged line(s) of limits.csv skipped; Ok leaves them out.</source>
        <translation>
            <numerusform>%n damaged line of limits.csv was skipped; Ok leaves it out.</numerusform>
            <numerusform>%n damaged lines of limits.csv were skipped; Ok leaves them out.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TOwnerPassword</name>
    <message numerus="yes">
        <source>Try again in %n second(s).</source>
        <translation>
            <numerusform>Try again in %n second.</numerusform>
            <numerusform>Try again in %n seconds.</numerusform>
        </translation>
    </message>
</context>
</TS>
