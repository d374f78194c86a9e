<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>Catalogue</name>
    <message>
        <source>%1 aircraft have no number (%2 could not be appended to)</source>
        <translation>ВС без номера: %1 (не удалось дописать в %2)</translation>
    </message>
</context>
<context>
    <name>Commands</name>
    <message>
        <source>build the aircraft catalogue from the AIRCRAFT folder (fullpath of timetable.ini, or DIR
      for this run), append new aircraft to aircraft.txt and print the catalogue as CSV:
      type,variation,title,number,cruise_speed</source>
        <translation>построить каталог ВС из папки AIRCRAFT (fullpath из timetable.ini или DIR на этот запуск),
      дописать новые ВС в aircraft.txt и напечатать каталог как CSV:
      type,variation,title,number,cruise_speed</translation>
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
        <translation>загрузить планы аэропорта CODE из TRAFFIC_FILE, как export, и проверить их, как команда окна
      «Проверить расписание»: по строке line,row,column,kind,finding (UTF-8) на замечание:
      строка файла (пусто, если ее нет), строка таблицы (пусто для планов, которые таблица не
      показывает; они идут после строк), колонка (для таких планов — перелет, с 1), вид
      (time-order, block-time, turnaround, duplicate, day-lists, home-destination, continuity,
      overlap) и текст замечания; --kinds запускает только названные проверки;
      --legacy-columns печатает row,column,finding, как раньше (&quot;line N&quot;,перелет,замечание для
      планов); --turnaround задает минимальное время на земле (по умолчанию 30 минут);
      код выхода 3, если замечания есть</translation>
    </message>
    <message>
        <source>load the plans of airport CODE from TRAFFIC_FILE as the window program&apos;s Load does (local
      times, or GMT with --gmt) and print the rows as CSV (UTF-8), one line per row after the
      header of the fifteen column titles (as the window program&apos;s grid names them; in English
      with --header en)</source>
        <translation>загрузить планы аэропорта CODE из TRAFFIC_FILE, как «Загрузка» программы (местное время или
      GMT с --gmt), и напечатать строки как CSV (UTF-8), по строке CSV на строку таблицы после
      заголовка из пятнадцати названий колонок (как в таблице программы; по-английски с
      --header en)</translation>
    </message>
    <message>
        <source>enter the rows of CSV_FILE (the form export prints) as if typed into the grid, then save them
      into TRAFFIC_FILE as the window program&apos;s Save does, or add them at its end with
      --append; any refused cell stops the import before anything is written</source>
        <translation>ввести строки CSV_FILE (в том виде, что печатает export), как если бы их набрали в таблице,
      и сохранить их в TRAFFIC_FILE, как «Сохранение» программы, или дописать в его конец с
      --append; любая непринятая ячейка останавливает импорт до записи</translation>
    </message>
    <message>
        <source>start up in the working folder and print the six data paths of timetable.ini,
      then the numbers of airports, of airports with a time zone and of aircraft titles</source>
        <translation>запуститься в рабочей папке и напечатать шесть путей к данным из timetable.ini, затем
      число аэропортов, аэропортов с часовым поясом и названий ВС</translation>
    </message>
    <message>
        <source>print every plan of airport CODE in TRAFFIC_FILE (the rows of export, tours and weekly plans
      that differ by day, plans of aircraft not installed) as CSV (UTF-8), one line per leg:
      line,aircraft,tail,percent,period,rules,leg,dep_day,dep,arr_day,arr,altitude,flag,flight,
      destination; days 0 (Sunday) to 6, empty for period plans; times local unless --gmt</source>
        <translation>напечатать каждый план аэропорта CODE из TRAFFIC_FILE (строки export, туры, недельные планы с
      разными перелетами по дням, планы неустановленных ВС) как CSV (UTF-8), по строке на перелет:
      line,aircraft,tail,percent,period,rules,leg,dep_day,dep,arr_day,arr,altitude,flag,flight,
      destination; дни 0 (воскресенье) — 6, пусто у планов с периодом; время местное, если нет --gmt</translation>
    </message>
    <message>
        <source>load the plans of airport CODE from TRAFFIC_FILE as the window program&apos;s Load does and save
      them back into TRAFFIC_FILE as its Save does, with no edit; the load&apos;s message about
      plans not shown goes to standard error</source>
        <translation>загрузить планы аэропорта CODE из TRAFFIC_FILE, как «Загрузка» программы, и сохранить их
      обратно в TRAFFIC_FILE, как ее «Сохранение», без правок; сообщение загрузки о планах, не
      показанных в таблице, идет в стандартный поток ошибок</translation>
    </message>
    <message>
        <source>apply PLANS_CSV (the form plans prints) to TRAFFIC_FILE in place: every line keeps its place and,
      unless its plan changed, its bytes; a changed plan changes only the fields that changed; lines
      with an empty line column are new plans, added at the end; &quot;delete&quot; in the leg column of
      a plan&apos;s line deletes that plan; plans not in the CSV stay; a refused cell, or a line that no
      longer holds its plan, writes nothing (status 1)</source>
        <translation>внести PLANS_CSV (в том виде, что печатает plans) в TRAFFIC_FILE на месте: каждая строка
      остается на своем месте и, если ее план не изменен, байт в байт; в измененном плане меняются
      только измененные поля; строки CSV с пустой колонкой line — новые планы, они дописываются в
      конец; &quot;delete&quot; в колонке leg удаляет план; планы, которых нет в CSV, остаются; непринятая
      ячейка или строка, где плана больше нет, — ничего не записывается (код 1)</translation>
    </message>
    <message>
        <source>load the plans of airport CODE from TRAFFIC_FILE as export does and count the home airport&apos;s
      departures and arrivals per day and hour (local times, or GMT with --gmt): --png draws the
      window program&apos;s week view into FILE without a display (needs an orlenta-cli built with
      Qt), --csv prints the counts (day 1 = Monday .. 7, hours 00-23, totals)</source>
        <translation>загрузить планы аэропорта CODE из TRAFFIC_FILE, как export, и сосчитать вылеты и прилеты
      домашнего аэропорта по дням и часам (местное время или GMT с --gmt): --png рисует неделю,
      как в окне программы, в файл FILE без экрана (нужен orlenta-cli, собранный с Qt), --csv
      печатает числа (день 1 — понедельник .. 7, часы 00-23, итоги)</translation>
    </message>
</context>
<context>
    <name>Common</name>
    <message>
        <source>usage: %1</source>
        <translation>использование: %1</translation>
    </message>
    <message>
        <source>(%1 --help lists every command)</source>
        <translation>(%1 --help перечисляет все команды)</translation>
    </message>
    <message>
        <source>reason unknown</source>
        <translation>причина неизвестна</translation>
    </message>
    <message>
        <source>start-up failed: %1</source>
        <translation>запуск не удался: %1</translation>
    </message>
</context>
<context>
    <name>Csv</name>
    <message>
        <source>line %1: a quoted field is not closed</source>
        <translation>строка %1: поле в кавычках не закрыто</translation>
    </message>
    <message>
        <source>line %1: text after a closing quote</source>
        <translation>строка %1: текст после закрывающей кавычки</translation>
    </message>
    <message>
        <source>line %1: the header line is missing; expected %2</source>
        <translation>строка %1: нет строки заголовка; ожидалось %2</translation>
    </message>
    <message>
        <source>line %1: %2 fields, %3 expected</source>
        <translation>строка %1: полей %2, ожидалось %3</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>cannot open &apos;%1&apos;: %2</source>
        <translation>не удалось открыть &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <translation>не удалось создать &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>cannot read &apos;%1&apos;: %2</source>
        <translation>не удалось прочитать &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <translation>не удалось записать &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>cannot delete &apos;%1&apos;: %2</source>
        <translation>не удалось удалить &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>cannot replace &apos;%1&apos;: %2</source>
        <translation>не удалось заменить &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>cannot close &apos;%1&apos;: %2</source>
        <translation>не удалось закрыть &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>cannot flush &apos;%1&apos;: %2</source>
        <translation>не удалось сохранить на диск &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>cannot lock &apos;%1&apos;: %2</source>
        <translation>не удалось заблокировать &apos;%1&apos;: %2</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>line %1, column &quot;%2&quot;: &quot;%3&quot; %4</source>
        <translation>строка %1, колонка &quot;%2&quot;: &quot;%3&quot; — %4</translation>
    </message>
    <message>
        <source>holds a line break, which no cell can hold</source>
        <translation>содержит перевод строки, которого не может быть в ячейке</translation>
    </message>
    <message>
        <source>holds a control character, which no cell can hold</source>
        <translation>содержит управляющий символ, которого не может быть в ячейке</translation>
    </message>
    <message>
        <source>cannot be written in Windows-1251</source>
        <translation>не записывается в кодировке Windows-1251</translation>
    </message>
    <message>
        <source>is not a type of the aircraft catalogue</source>
        <translation>не тип ВС из каталога</translation>
    </message>
    <message>
        <source>is not an airline of type &quot;%1&quot;</source>
        <translation>не авиакомпания типа &quot;%1&quot;</translation>
    </message>
    <message>
        <source>is refused</source>
        <translation>не принимается</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>ничего не записано</translation>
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
        <translation>использование: %1 КОМАНДА [ПАРАМЕТРЫ]
       %1 --help
       %1 --version
       %1 КОМАНДА --help

Выполняет запуск Orlenta в рабочей папке (timetable.ini, затем список аэропортов, часовые
пояса и список ВС; ничего не спрашивается, на вопрос о декомпиляции ответ «Нет»), затем
команду. &quot;--&quot; заканчивает параметры: аргументы после него — имена файлов, даже те, что
начинаются с &quot;-&quot;. Управляющие символы из файлов печатаются как \xHH.

команды:
</translation>
    </message>
    <message>
        <source>exit status: 0 done; 1 a file could not be opened or created, an import was refused, or a
file operation failed; 2 usage error, start-up failed, airport not in the airport list, or
no AIRCRAFT folder set; 3 check found something
</source>
        <translation>код выхода: 0 — выполнено; 1 — файл не открылся или не создался, импорт отклонен или файловая
операция не удалась; 2 — ошибка в вызове, запуск не удался, аэропорта нет в списке аэропортов
или не задана папка AIRCRAFT; 3 — проверка нашла замечания
</translation>
    </message>
    <message>
        <source>an argument has characters that the system code page (%1) cannot write; rename the file or folder, or change the system&apos;s language for non-Unicode programs</source>
        <translation>в аргументе есть знаки, которых нет в кодовой странице системы (%1); переименуйте файл или папку или смените язык системы для программ, не поддерживающих Юникод</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>команда не указана</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>неизвестная команда &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot write to standard output (%1)</source>
        <translation>не удается писать в стандартный вывод (%1)</translation>
    </message>
    <message>
        <source>write failed</source>
        <translation>запись не удалась</translation>
    </message>
</context>
<context>
    <name>Options</name>
    <message>
        <source>%1 needs a value</source>
        <translation>%1: нужно значение</translation>
    </message>
    <message>
        <source>--header takes ru or en, not &apos;%1&apos;</source>
        <translation>--header принимает ru или en, а не &apos;%1&apos;</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>неизвестный параметр &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--airport CODE is required</source>
        <translation>нужен параметр --airport CODE</translation>
    </message>
    <message>
        <source>expected %1 file, got %2</source>
        <translation>ожидался %1 файл, указано %2</translation>
    </message>
    <message>
        <source>expected %1 files, got %2</source>
        <translation>ожидалось файлов: %1, указано %2</translation>
    </message>
    <message>
        <source>%1 needs a folder</source>
        <translation>%1: нужна папка</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>лишний аргумент &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--turnaround needs a value</source>
        <translation>--turnaround: нужно значение</translation>
    </message>
    <message>
        <source>--turnaround takes whole minutes from 0 to %1, not &apos;%2&apos;</source>
        <translation>--turnaround принимает целое число минут от 0 до %1, а не &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--kinds needs a list of kinds</source>
        <translation>--kinds: нужен список видов</translation>
    </message>
    <message>
        <source>--kinds takes a comma-separated list of %1; not &apos;%2&apos;</source>
        <translation>--kinds принимает список через запятую из %1; не &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--png needs a file</source>
        <translation>--png: нужен файл</translation>
    </message>
    <message>
        <source>give --png FILE, --csv or both</source>
        <translation>укажите --png FILE, --csv или оба</translation>
    </message>
    <message>
        <source>--png is not available: this orlenta-cli was built without Qt (use --csv)</source>
        <translation>--png недоступен: этот orlenta-cli собран без Qt (используйте --csv)</translation>
    </message>
</context>
<context>
    <name>Session</name>
    <message>
        <source>the AIRCRAFT folder is not set: put it after fullpath= in %1 or give --aircraft-folder DIR</source>
        <translation>папка AIRCRAFT не задана: впишите ее после fullpath= в %1 или укажите --aircraft-folder DIR</translation>
    </message>
    <message>
        <source>cannot open &apos;%1&apos; for reading</source>
        <translation>не удается открыть &apos;%1&apos; для чтения</translation>
    </message>
</context>
<context>
    <name>Update</name>
    <message>
        <source>line %1, column &quot;%2&quot;: &quot;%3&quot; %4</source>
        <translation>строка %1, колонка &quot;%2&quot;: &quot;%3&quot; — %4</translation>
    </message>
    <message>
        <source>is no line number</source>
        <translation>не номер строки</translation>
    </message>
    <message>
        <source>names a plan whose lines came earlier already</source>
        <translation>называет план, строки которого уже были выше</translation>
    </message>
    <message>
        <source>holds a line break</source>
        <translation>содержит перевод строки</translation>
    </message>
    <message>
        <source>holds a control character</source>
        <translation>содержит управляющий символ</translation>
    </message>
    <message>
        <source>holds a comma or //, which would break the plan line</source>
        <translation>содержит запятую или //, что разбило бы строку плана</translation>
    </message>
    <message>
        <source>cannot be written in Windows-1251</source>
        <translation>не записывается в кодировке Windows-1251</translation>
    </message>
    <message>
        <source>is not an aircraft number such as AC#12</source>
        <translation>не номер ВС вида AC#12</translation>
    </message>
    <message>
        <source>is empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>is not a number from %1 to %2</source>
        <translation>не число от %1 до %2</translation>
    </message>
    <message>
        <source>is not WEEK, 24Hr, 12Hr, 8Hr, 6Hr or 4Hr</source>
        <translation>не WEEK, 24Hr, 12Hr, 8Hr, 6Hr или 4Hr</translation>
    </message>
    <message>
        <source>is not IFR or VFR</source>
        <translation>не IFR и не VFR</translation>
    </message>
    <message>
        <source>is not F or R</source>
        <translation>не F и не R</translation>
    </message>
    <message>
        <source>is not in the airport list</source>
        <translation>нет в списке аэропортов</translation>
    </message>
    <message>
        <source>is not a time HH:MM</source>
        <translation>не время ЧЧ:ММ</translation>
    </message>
    <message>
        <source>must be empty: the plan has a period, not days</source>
        <translation>должно быть пустым: у плана период, а не дни</translation>
    </message>
    <message>
        <source>is not a day from 0 (Sunday) to 6</source>
        <translation>не день от 0 (воскресенье) до 6</translation>
    </message>
    <message>
        <source>differs from the plan&apos;s first line</source>
        <translation>отличается от первой строки плана</translation>
    </message>
    <message>
        <source>nothing was written</source>
        <translation>ничего не записано</translation>
    </message>
    <message>
        <source>line %1: line %2 of %3 no longer holds the plan this CSV was made from (the file changed)</source>
        <translation>строка %1: в строке %2 файла %3 уже нет плана, из которого сделан этот CSV (файл изменился)</translation>
    </message>
</context>
<context>
    <name>Week</name>
    <message>
        <source>cannot draw the picture for &apos;%1&apos;</source>
        <translation>не удается нарисовать картинку для &apos;%1&apos;</translation>
    </message>
    <message>
        <source>this orlenta-cli was built without Qt and cannot draw pictures</source>
        <translation>этот orlenta-cli собран без Qt и не рисует картинки</translation>
    </message>
</context>
</TS>
