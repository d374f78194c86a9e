<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>Commands</name>
    <message>
        <source>build the aircraft catalogue from the AIRCRAFT folder (fullpath of timetable.ini, or DIR
      for this run), append new aircraft to aircraft.txt and print the catalogue as CSV:
      type,variation,title,number,cruise_speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load the plans of airport CODE from TRAFFIC_FILE as export does and check them as the window
      program&apos;s Check timetable does: one line line,row,column,kind,finding (UTF-8)
      per finding: the file line (empty for none), the grid row (empty for the plans the grid
      cannot hold, which come after the rows), the column (for those plans the leg, from 1),
      the kind (time-order, block-time, turnaround, duplicate, day-lists, home-destination,
      continuity, overlap) and the sentence; --kinds runs only the checks listed;
      --legacy-columns prints row,column,finding as before (&quot;line N&quot;,leg,finding for the
      plans); --turnaround sets the minimum ground time (default 30 minutes);
      exit status 3 when there are findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load the plans of airport CODE from TRAFFIC_FILE as the window program&apos;s Load does (local
      times, or GMT with --gmt) and print the rows as CSV (UTF-8), one line per row after the
      header of the fifteen column titles (as the window program&apos;s grid names them; in English
      with --header en)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enter the rows of CSV_FILE (the form export prints) as if typed into the grid, then save them
      into TRAFFIC_FILE as the window program&apos;s Save does, or add them at its end with
      --append; any refused cell stops the import before anything is written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start up in the working folder and print the six data paths of timetable.ini,
      then the numbers of airports, of airports with a time zone and of aircraft titles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>print every plan of airport CODE in TRAFFIC_FILE (the rows of export, tours and weekly plans
      that differ by day, plans of aircraft not installed) as CSV (UTF-8), one line per leg:
      line,aircraft,tail,percent,period,rules,leg,dep_day,dep,arr_day,arr,altitude,flag,flight,
      destination; days 0 (Sunday) to 6, empty for period plans; times local unless --gmt</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load the plans of airport CODE from TRAFFIC_FILE as the window program&apos;s Load does and save
      them back into TRAFFIC_FILE as its Save does, with no edit; the load&apos;s message about
      plans not shown goes to standard error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>apply PLANS_CSV (the form plans prints) to TRAFFIC_FILE in place: every line keeps its place and,
      unless its plan changed, its bytes; a changed plan changes only the fields that changed; lines
      with an empty line column are new plans, added at the end; &quot;delete&quot; in the leg column of
      a plan&apos;s line deletes that plan; plans not in the CSV stay; a refused cell, or a line that no
      longer holds its plan, writes nothing (status 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>load the plans of airport CODE from TRAFFIC_FILE as export does and count the home airport&apos;s
      departures and arrivals per day and hour (local times, or GMT with --gmt): --png draws the
      window program&apos;s week view into FILE without a display (needs an orlenta-cli built with
      Qt), --csv prints the counts (day 1 = Monday .. 7, hours 00-23, totals)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>usage: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 --help lists every command)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reason unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start-up failed: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot delete &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot replace &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot close &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot flush &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot lock &apos;%1&apos;: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>usage: %1 COMMAND [OPTIONS]
       %1 --help
       %1 --version
       %1 COMMAND --help

Runs the start-up of Orlenta in the working folder (timetable.ini, then the airport list,
the time zones and the aircraft list; nothing is asked, the decompile question is answered
No), then the command. &quot;--&quot; ends the options: the arguments after it are file names,
even those that begin with &quot;-&quot;. Control characters from files are printed as \xHH.

commands:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit status: 0 done; 1 a file could not be opened or created, an import was refused, or a
file operation failed; 2 usage error, start-up failed, airport not in the airport list, or
no AIRCRAFT folder set; 3 check found something
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an argument has characters that the system code page (%1) cannot write; rename the file or folder, or change the system&apos;s language for non-Unicode programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no command given</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write to standard output (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>write failed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>%1 needs a value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--header takes ru or en, not &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--airport CODE is required</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected %1 file, got %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected %1 files, got %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Reasons</name>
    <message>
        <source>no such file or folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>access denied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no space left on the disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file system is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a folder, not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>too many open files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file name is too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>invalid name or value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is write-protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its folder is write-protected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not a plain file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another Orlenta program is writing this file at this moment; nothing was written, try again when it has finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is text in a wide Unicode encoding, which the program does not read; save it as Windows-1251 (ANSI) or UTF-8; nothing was read or written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the name is not a valid file name on this system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>another program has the file open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>the AIRCRAFT folder is not set: put it after fullpath= in %1 or give --aircraft-folder DIR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos; for reading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
