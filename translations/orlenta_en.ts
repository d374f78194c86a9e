<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>ArrivalTimes</name>
    <message>
        <source>Строка %1: для аэропорта %2 в airports.txt нет координат, время прилета не рассчитать</source>
        <translation>Row %1: airports.txt has no position for the airport %2, the arrival time cannot be worked out</translation>
    </message>
    <message>
        <source>Строка %1: для типа ВС %2 не известна крейсерская скорость (cruise_speed в aircraft.cfg), время прилета не рассчитать</source>
        <translation>Row %1: the cruise speed of the aircraft type %2 is not known (cruise_speed in aircraft.cfg), the arrival time cannot be worked out</translation>
    </message>
    <message>
        <source>Строка %1: время вылета не задано, время прилета не рассчитать</source>
        <translation>Row %1: no departure time, the arrival time cannot be worked out</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Не удалось прочитать файлы ВС (%1), их самолеты не в каталоге:</source>
        <translation>Could not read aircraft files (%1); their aircraft are not in the catalogue:</translation>
    </message>
    <message>
        <source>и еще %1</source>
        <translation>and %1 more</translation>
    </message>
    <message>
        <source>Возможно введен неправильный путь к папке AIRCRAFT</source>
        <translation>Perhaps the path to the AIRCRAFT folder is wrong</translation>
    </message>
    <message>
        <source>Новые ВС не пронумерованы, список ВС не записан: %1</source>
        <translation>The new aircraft are not numbered, the aircraft list was not written: %1</translation>
    </message>
</context>
<context>
    <name>CellRefusal</name>
    <message>
        <source>Пустое значение не принимается: ячейка хранит прежнее, пока вы его не исправите или не отмените (Esc)</source>
        <translation>An empty value is not taken: the cell keeps its old value until you correct it or cancel (Esc)</translation>
    </message>
    <message>
        <source>Дни: цифры от 1 до 7 по возрастанию (1 — понедельник), например 135; или 1234567 — каждый день; или период: %1</source>
        <translation>Days: digits 1 to 7 in ascending order (1 is Monday), for example 135; or 1234567 for every day; or a period: %1</translation>
    </message>
    <message>
        <source>Время: ЧЧ:ММ или ЧЧММ, от 00:00 до 23:59</source>
        <translation>Time: HH:MM or HHMM, from 00:00 to 23:59</translation>
    </message>
    <message>
        <source>Номер рейса: число от 1 до 99999, можно с кодом авиакомпании впереди (SU1101, U6263)</source>
        <translation>Flight number: a number from 1 to 99999, with the airline&apos;s code in front if you like (SU1101, U6263)</translation>
    </message>
    <message>
        <source>Высота: число от 10 до 400</source>
        <translation>Altitude: a number from 10 to 400</translation>
    </message>
    <message>
        <source>Траф %: число от 1 до 100</source>
        <translation>Traffic %: a number from 1 to 100</translation>
    </message>
    <message>
        <source>Код аэропорта пишется латинскими буквами (ICAO, например UUEE); возможно, включена русская раскладка клавиатуры</source>
        <translation>An airport code is written in Latin letters (ICAO, for example UUEE); perhaps the keyboard is in the Russian layout</translation>
    </message>
    <message>
        <source>Аэропорта %1 нет в списке аэропортов (%2)</source>
        <translation>The airport %1 is not in the airport list (%2)</translation>
    </message>
    <message>
        <source>Значение не принимается</source>
        <translation>The value is not taken</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>Аэропорт назначения %1 совпадает с домашним аэропортом %2: рейс никуда не летит</source>
        <translation>The destination %1 is the home airport %2: the flight goes nowhere</translation>
    </message>
    <message>
        <source>Списки дней разной длины (%1 и %2): дни туда и обратно идут парами, лишние дни более длинного списка не попадут в расписание</source>
        <translation>The day lists differ in length (%1 and %2): outbound and return days go in pairs, the extra days of the longer list will not be in the timetable</translation>
    </message>
    <message>
        <source>Прямой рейс %1</source>
        <translation>Outbound flight %1</translation>
    </message>
    <message>
        <source>Обратный рейс %1</source>
        <translation>Return flight %1</translation>
    </message>
    <message>
        <source>%1: прилет в %2 в то же время, что и вылет из %3, с учетом часовых поясов</source>
        <translation>%1: arrives at %2 at the same time as it leaves %3, time zones taken into account</translation>
    </message>
    <message>
        <source>%1: прилет в %2 раньше вылета из %3 с учетом часовых поясов (через полночь полет длился бы %4)</source>
        <translation>%1: arrives at %2 before it leaves %3, time zones taken into account (over midnight the flight would take %4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Обратный рейс %1 вылетает из %2 раньше, чем туда прилетает прямой рейс</source>
        <translation>Return flight %1 leaves %2 before the outbound flight lands there</translation>
    </message>
    <message>
        <source>Обратный рейс %1 вылетает из %2 раньше, чем туда прилетает прямой рейс, или прямой вылетает раньше, чем вернулся обратный</source>
        <translation>Return flight %1 leaves %2 before the outbound flight lands there, or the outbound leaves before the return is back</translation>
    </message>
    <message>
        <source>Обратный рейс %1 в день %2 вылетает из %3 через %4 после прилета прямого рейса, меньше минимального времени оборота %5</source>
        <translation>Return flight %1 on day %2 leaves %3 %4 after the outbound flight lands, less than the minimum turnaround of %5</translation>
    </message>
    <message>
        <source>Обратный рейс %1 вылетает из %2 через %3 после прилета прямого рейса, меньше минимального времени оборота %4</source>
        <translation>Return flight %1 leaves %2 %3 after the outbound flight lands, less than the minimum turnaround of %4</translation>
    </message>
    <message>
        <source>время полета %1 слишком короткое — %2 км на крейсерской скорости %3 уз не пролететь быстрее чем за %4</source>
        <translation>flight time %1 is too short: %2 km at a cruise speed of %3 kt cannot be flown in less than %4</translation>
    </message>
    <message>
        <source>время полета %1 слишком длинное — %2 км на крейсерской скорости %3 уз обычно летят за %4, не дольше %5</source>
        <translation>flight time %1 is too long: %2 km at a cruise speed of %3 kt usually take %4, no longer than %5</translation>
    </message>
    <message>
        <source>Порядок времени</source>
        <translation>Time order</translation>
    </message>
    <message>
        <source>Время полета</source>
        <translation>Flight time</translation>
    </message>
    <message>
        <source>Время оборота</source>
        <translation>Turnaround</translation>
    </message>
    <message>
        <source>Номер рейса</source>
        <translation>Flight number</translation>
    </message>
    <message>
        <source>Дни недели</source>
        <translation>Days of the week</translation>
    </message>
    <message>
        <source>Домашний аэропорт</source>
        <translation>Home airport</translation>
    </message>
    <message>
        <source>Путь ВС</source>
        <translation>Aircraft route</translation>
    </message>
    <message>
        <source>Наложение рейсов ВС</source>
        <translation>Aircraft overlap</translation>
    </message>
</context>
<context>
    <name>CheckColumns</name>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>День (туда)</source>
        <translation>Day (out)</translation>
    </message>
    <message>
        <source>Вылет (туда)</source>
        <translation>Departure (out)</translation>
    </message>
    <message>
        <source>Прилет (туда)</source>
        <translation>Arrival (out)</translation>
    </message>
    <message>
        <source>Рейс (туда)</source>
        <translation>Flight (out)</translation>
    </message>
    <message>
        <source>Высота (туда)</source>
        <translation>Altitude (out)</translation>
    </message>
    <message>
        <source>Тип ВС</source>
        <translation>Aircraft type</translation>
    </message>
    <message>
        <source>Авиакомпания</source>
        <translation>Airline</translation>
    </message>
    <message>
        <source>Аэропорт</source>
        <translation>Airport</translation>
    </message>
    <message>
        <source>День (обратно)</source>
        <translation>Day (return)</translation>
    </message>
    <message>
        <source>Вылет (обратно)</source>
        <translation>Departure (return)</translation>
    </message>
    <message>
        <source>Прилет (обратно)</source>
        <translation>Arrival (return)</translation>
    </message>
    <message>
        <source>Рейс (обратно)</source>
        <translation>Flight (return)</translation>
    </message>
    <message>
        <source>Высота (обратно)</source>
        <translation>Altitude (return)</translation>
    </message>
    <message>
        <source>Траф %</source>
        <translation>Traffic %</translation>
    </message>
</context>
<context>
    <name>CheckPanel</name>
    <message>
        <source>Проверка расписания</source>
        <translation>Timetable check</translation>
    </message>
    <message>
        <source>Расписание еще не проверено</source>
        <translation>The timetable is not checked yet</translation>
    </message>
    <message>
        <source>Какие замечания показать</source>
        <translation>Which findings to show</translation>
    </message>
    <message>
        <source>Все замечания</source>
        <translation>All findings</translation>
    </message>
    <message>
        <source>Минимальное время оборота:</source>
        <translation>Minimum turnaround:</translation>
    </message>
    <message>
        <source> мин</source>
        <translation> min</translation>
    </message>
    <message>
        <source>Проверить</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Строка</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Столбец</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Замечание</source>
        <translation>Finding</translation>
    </message>
    <message>
        <source>план, стр. %1</source>
        <translation>plan, line %1</translation>
    </message>
    <message>
        <source>новый план</source>
        <translation>new plan</translation>
    </message>
    <message>
        <source>перелет %1</source>
        <translation>leg %1</translation>
    </message>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Примечание</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Замечаний нет</source>
        <translation>No findings</translation>
    </message>
    <message>
        <source>Замечаний: %1</source>
        <translation>Findings: %1</translation>
    </message>
    <message>
        <source>Замечаний: %1 из %2</source>
        <translation>Findings: %1 of %2</translation>
    </message>
</context>
<context>
    <name>Columns</name>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>День</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Вылет</source>
        <translation>Dep.</translation>
    </message>
    <message>
        <source>Прилет</source>
        <translation>Arr.</translation>
    </message>
    <message>
        <source>Рейс</source>
        <translation>Flight</translation>
    </message>
    <message>
        <source>Высота</source>
        <translation>Alt.</translation>
    </message>
    <message>
        <source>Тип ВС</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Авиакомпания</source>
        <translation>Airline</translation>
    </message>
    <message>
        <source>Аэропорт</source>
        <translation>Airport</translation>
    </message>
    <message>
        <source>Траф %</source>
        <translation>Traf %</translation>
    </message>
</context>
<context>
    <name>ConsolePlatform</name>
    <message>
        <source>%1 -&gt; Нет</source>
        <translation>%1 -&gt; No</translation>
    </message>
    <message>
        <source>%1 -&gt; Отмена</source>
        <translation>%1 -&gt; Cancel</translation>
    </message>
    <message>
        <source>ошибка файла: %1</source>
        <translation>file error: %1</translation>
    </message>
    <message>
        <source>для аэропорта %1 не задан часовой пояс, время пересчитано с GMT+0</source>
        <translation>no time zone set for airport %1, converted with GMT+0</translation>
    </message>
</context>
<context>
    <name>Duration</name>
    <message>
        <source>%1%2 мин</source>
        <translation>%1%2 min</translation>
    </message>
    <message>
        <source>%1%2 ч %3 мин</source>
        <translation>%1%2 h %3 min</translation>
    </message>
</context>
<context>
    <name>EditListCtrl</name>
    <message>
        <source>В тексте есть знак, которого нет в кодировке файлов расписания (Windows-1251)</source>
        <translation>The text has a character the traffic files&apos; encoding (Windows-1251) does not have</translation>
    </message>
    <message>
        <source>Значение не принимается</source>
        <translation>The value is not taken</translation>
    </message>
</context>
<context>
    <name>EnterDialog</name>
    <message>
        <source>Введите целое неотрицательное число от 0 до 100.</source>
        <translation>Enter a whole number from 0 to 100.</translation>
    </message>
    <message>
        <source>Трафик должен лежать в пределах от 0 до 100.</source>
        <translation>The traffic must lie between 0 and 100.</translation>
    </message>
    <message>
        <source>Введенный аэропорт не найден!</source>
        <translation>The airport entered was not found!</translation>
    </message>
    <message>
        <source>Базовые настройки</source>
        <translation>Basic settings</translation>
    </message>
    <message>
        <source>Орлента / Orlenta</source>
        <translation>Orlenta</translation>
    </message>
    <message>
        <source>ICAO код Аэропорта для которого составляется расписание</source>
        <translation>ICAO code of the airport the timetable is for</translation>
    </message>
    <message>
        <source>Дефолтный трафик при вставке в расписание (%) </source>
        <translation>Default traffic of a new row (%) </translation>
    </message>
    <message>
        <source>Время в расписании</source>
        <translation>Times in the timetable</translation>
    </message>
    <message>
        <source>Местное (GMT+ N)</source>
        <translation>Local (GMT+ N)</translation>
    </message>
    <message>
        <source>Гринвич (GMT)</source>
        <translation>Greenwich (GMT)</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>Сохранить расписание</source>
        <translation>Save timetable</translation>
    </message>
    <message>
        <source>Сохранить расписание как</source>
        <translation>Save timetable as</translation>
    </message>
    <message>
        <source>Добавить расписание к...</source>
        <translation>Append timetable to...</translation>
    </message>
    <message>
        <source>Выберите папку AIRCRAFT в каталоге FS2002</source>
        <translation>Choose the AIRCRAFT folder in the FS2002 folder</translation>
    </message>
</context>
<context>
    <name>FileErrors</name>
    <message>
        <source>нет такого файла или папки</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>доступ запрещён</source>
        <translation>access denied</translation>
    </message>
    <message>
        <source>на диске нет свободного места</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>файловая система доступна только для чтения</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>файл уже существует</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>это папка, а не файл</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>открыто слишком много файлов</source>
        <translation>too many open files</translation>
    </message>
    <message>
        <source>часть пути - не папка</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>слишком длинное имя файла</source>
        <translation>the file name is too long</translation>
    </message>
    <message>
        <source>недопустимое имя или значение</source>
        <translation>invalid name or value</translation>
    </message>
    <message>
        <source>файл защищен от записи</source>
        <translation>the file is write-protected</translation>
    </message>
    <message>
        <source>папка файла защищена от записи</source>
        <translation>the file&apos;s folder is write-protected</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>it is not a plain file</translation>
    </message>
    <message>
        <source>этот файл сейчас записывает другая программа Orlenta; ничего не записано, повторите, когда она закончит</source>
        <translation>another Orlenta program is writing this file at this moment; nothing was written, try again when it has finished</translation>
    </message>
    <message>
        <source>такого имени файла в этой системе быть не может</source>
        <translation>this system does not allow such a file name</translation>
    </message>
    <message>
        <source>файл открыт другой программой</source>
        <translation>another program has the file open</translation>
    </message>
    <message>
        <source>файл в широкой кодировке Юникода, которую программа не читает; сохраните его в кодировке Windows-1251 (ANSI) или UTF-8; ничего не прочитано и не записано</source>
        <translation>the file is text in a wide Unicode encoding, which the program does not read; save it as Windows-1251 (ANSI) or UTF-8; nothing was read or written</translation>
    </message>
</context>
<context>
    <name>FleetCheck</name>
    <message>
        <source>Рейс %1%2 в день %3 уже есть в строке %4</source>
        <translation>Flight %1%2 on day %3 is already in row %4</translation>
    </message>
    <message>
        <source>Рейс %1%2 в день %3 уже есть в плане строки %4 файла</source>
        <translation>Flight %1%2 on day %3 is already in the plan on line %4 of the file</translation>
    </message>
    <message>
        <source>Рейс %1%2 в день %3 уже есть в новом плане</source>
        <translation>Flight %1%2 on day %3 is already in a new plan</translation>
    </message>
    <message>
        <source>ВС %1, рейс %2 в день %3: вылетает из %4, когда это ВС еще летит рейсом %5 в %6 по строке %7</source>
        <translation>Aircraft %1, flight %2 on day %3: leaves %4 while this aircraft is still flying flight %5 to %6 of row %7</translation>
    </message>
    <message>
        <source>ВС %1, рейс %2 в день %3: вылетает из %4, когда это ВС еще летит рейсом %5 в %6 по плану строки %7 файла</source>
        <translation>Aircraft %1, flight %2 on day %3: leaves %4 while this aircraft is still flying flight %5 to %6 of the plan on line %7 of the file</translation>
    </message>
    <message>
        <source>ВС %1, рейс %2 в день %3: вылетает из %4, когда это ВС еще летит рейсом %5 в %6 по новому плану</source>
        <translation>Aircraft %1, flight %2 on day %3: leaves %4 while this aircraft is still flying flight %5 to %6 of a new plan</translation>
    </message>
    <message>
        <source>ВС %1, рейс %2 в день %3: вылетает из %4, а перед этим прилетело рейсом %5 в %6 по строке %7</source>
        <translation>Aircraft %1, flight %2 on day %3: leaves %4, but before that it landed in %6 with flight %5 of row %7</translation>
    </message>
    <message>
        <source>ВС %1, рейс %2 в день %3: вылетает из %4, а перед этим прилетело рейсом %5 в %6 по плану строки %7 файла</source>
        <translation>Aircraft %1, flight %2 on day %3: leaves %4, but before that it landed in %6 with flight %5 of the plan on line %7 of the file</translation>
    </message>
    <message>
        <source>ВС %1, рейс %2 в день %3: вылетает из %4, а перед этим прилетело рейсом %5 в %6 по новому плану</source>
        <translation>Aircraft %1, flight %2 on day %3: leaves %4, but before that it landed in %6 with flight %5 of a new plan</translation>
    </message>
</context>
<context>
    <name>GmtTimeDialog</name>
    <message>
        <source>Введите целое число от -13 до 13 (например +03 или -12).</source>
        <translation>Enter a whole number from -13 to 13 (for example +03 or -12).</translation>
    </message>
    <message>
        <source>Часовой пояс должен лежать в пределах -13 ... 13.</source>
        <translation>The time zone must lie between -13 and 13.</translation>
    </message>
    <message>
        <source>Установка часового пояса</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Не задавать пояс: время аэропорта считается по Гринвичу (GMT+0)</source>
        <translation>Set no zone: the airport&apos;s times are taken as Greenwich time (GMT+0)</translation>
    </message>
    <message>
        <source>Отмена — пояс не задается, время этого аэропорта считается по Гринвичу (GMT+0).</source>
        <translation>Cancel: no zone is set, this airport&apos;s times are taken as Greenwich time (GMT+0).</translation>
    </message>
    <message>
        <source>Для аэропорта %1 не задан часовой пояс введите его в формате (+03 или -12)</source>
        <translation>The airport %1 has no time zone; enter it as +03 or -12</translation>
    </message>
</context>
<context>
    <name>GridUndo</name>
    <message>
        <source>изменение ячейки</source>
        <translation>cell edit</translation>
    </message>
    <message>
        <source>добавление строки</source>
        <translation>new row</translation>
    </message>
    <message>
        <source>удаление строки</source>
        <translation>row deletion</translation>
    </message>
    <message>
        <source>сортировка</source>
        <translation>sort</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>help\index.html</source>
        <translation>help\index.en.html</translation>
    </message>
    <message>
        <source>help/index.html</source>
        <translation>help/index.en.html</translation>
    </message>
</context>
<context>
    <name>Legend</name>
    <message>
        <source>Аэропорт %1</source>
        <translation>Airport %1</translation>
    </message>
    <message>
        <source>ВРЕМЯ ПО ГРИНВИЧУ</source>
        <translation>TIME GMT</translation>
    </message>
    <message>
        <source>ВРЕМЯ МЕСТНОЕ</source>
        <translation>TIME LOCAL</translation>
    </message>
    <message>
        <source>Аэропорт</source>
        <translation>Airport</translation>
    </message>
    <message>
        <source>Условные обозначения</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Дни недели </source>
        <translation>Days of the week </translation>
    </message>
    <message>
        <source>1 - Понедельник</source>
        <translation>1 - Monday</translation>
    </message>
    <message>
        <source>2 - Вторник</source>
        <translation>2 - Tuesday</translation>
    </message>
    <message>
        <source>3 - Среда </source>
        <translation>3 - Wednesday </translation>
    </message>
    <message>
        <source>4 - Четверг </source>
        <translation>4 - Thursday </translation>
    </message>
    <message>
        <source>5 - Пятница </source>
        <translation>5 - Friday </translation>
    </message>
    <message>
        <source>6 - Суббота </source>
        <translation>6 - Saturday </translation>
    </message>
    <message>
        <source>7 - Воскресенье </source>
        <translation>7 - Sunday </translation>
    </message>
    <message>
        <source>ВРЕМЯ</source>
        <translation>TIME</translation>
    </message>
    <message>
        <source>Только IFR траффик</source>
        <translation>IFR traffic only</translation>
    </message>
</context>
<context>
    <name>LoadMessage</name>
    <message>
        <source>- больше двух перелетов (туры): %1 (строка %2)</source>
        <translation>- more than two legs (tours): %1 (line %2)</translation>
    </message>
    <message>
        <source>- перелеты различаются по дням недели: %1 (строка %2)</source>
        <translation>- legs that differ by day of the week: %1 (line %2)</translation>
    </message>
    <message>
        <source>- ВС с этим номером не установлен: %1 (строка %2)</source>
        <translation>- no aircraft with this number installed: %1 (line %2)</translation>
    </message>
    <message>
        <source>- поля не читаются как план: %1 (строка %2)</source>
        <translation>- fields that do not read as a plan: %1 (line %2)</translation>
    </message>
    <message>
        <source>- больше двух перелетов (туры): %1 (строки %2)</source>
        <translation>- more than two legs (tours): %1 (lines %2)</translation>
    </message>
    <message>
        <source>- перелеты различаются по дням недели: %1 (строки %2)</source>
        <translation>- legs that differ by day of the week: %1 (lines %2)</translation>
    </message>
    <message>
        <source>- ВС с этим номером не установлен: %1 (строки %2)</source>
        <translation>- no aircraft with this number installed: %1 (lines %2)</translation>
    </message>
    <message>
        <source>- поля не читаются как план: %1 (строки %2)</source>
        <translation>- fields that do not read as a plan: %1 (lines %2)</translation>
    </message>
    <message>
        <source>Планы аэропорта %1, не показанные в таблице: %2.</source>
        <translation>Plans of the airport %1 not shown in the table: %2.</translation>
    </message>
    <message>
        <source>При сохранении эти строки останутся в файле без изменений.</source>
        <translation>Saving keeps these lines in the file unchanged.</translation>
    </message>
</context>
<context>
    <name>MainFrame</name>
    <message>
        <source>&amp;Новое расписание 	Ctrl+N</source>
        <translation>&amp;New timetable 	Ctrl+N</translation>
    </message>
    <message>
        <source>Новое расписание
Новое расписание</source>
        <translation>Begin a new timetable
New timetable</translation>
    </message>
    <message>
        <source>&amp;Загрузить расписание 	Ctrl+O</source>
        <translation>&amp;Load timetable... 	Ctrl+O</translation>
    </message>
    <message>
        <source>Загрузить расписание
Загрузить расписание</source>
        <translation>Load a timetable from a traffic file
Load timetable</translation>
    </message>
    <message>
        <source>&amp;Сохранить расписание 	Ctrl+S</source>
        <translation>&amp;Save timetable 	Ctrl+S</translation>
    </message>
    <message>
        <source>Сохранить расписание 
Сохранить расписание</source>
        <translation>Save the timetable 
Save timetable</translation>
    </message>
    <message>
        <source>Сохр&amp;анить расписание как... 	Ctrl+Shift+S</source>
        <translation>Save timetable &amp;as... 	Ctrl+Shift+S</translation>
    </message>
    <message>
        <source>Сохранить расписание в файл, выбранный в окне
Сохранить расписание как</source>
        <translation>Save the timetable into a file chosen in the dialog
Save timetable as</translation>
    </message>
    <message>
        <source>&amp;Добавить расписание к...</source>
        <translation>A&amp;ppend timetable to...</translation>
    </message>
    <message>
        <source>Добавить расписание к...
Добавить расписание к...</source>
        <translation>Append the timetable to a traffic file
Append timetable to...</translation>
    </message>
    <message>
        <source>&amp;Сменить директорию 	Ctrl+C</source>
        <translation>&amp;Change folder 	Ctrl+C</translation>
    </message>
    <message>
        <source>Смена директории Aircraft
Смена директории Aircraft</source>
        <translation>Change the Aircraft folder
Change the Aircraft folder</translation>
    </message>
    <message>
        <source>&amp;Декомпилировать BGL 	Ctrl+D</source>
        <translation>&amp;Decompile BGL 	Ctrl+D</translation>
    </message>
    <message>
        <source>Декомпилировать
Декомпилировать</source>
        <translation>Decompile
Decompile</translation>
    </message>
    <message>
        <source>&amp;Компилировать BGL 	Ctrl+K</source>
        <translation>Co&amp;mpile BGL 	Ctrl+K</translation>
    </message>
    <message>
        <source>Компилировать
Компилировать</source>
        <translation>Compile
Compile</translation>
    </message>
    <message>
        <source>Вы&amp;ход 	Ctrl+Q</source>
        <translation>E&amp;xit 	Ctrl+Q</translation>
    </message>
    <message>
        <source>Завершить работу программы
Выход</source>
        <translation>Quit the program
Exit</translation>
    </message>
    <message>
        <source>&amp;Отменить 	Ctrl+Z</source>
        <translation>&amp;Undo 	Ctrl+Z</translation>
    </message>
    <message>
        <source>Отменить последнее изменение таблицы
Отменить</source>
        <translation>Undo the last change of the table
Undo</translation>
    </message>
    <message>
        <source>&amp;Повторить 	Ctrl+Y</source>
        <translation>&amp;Redo 	Ctrl+Y</translation>
    </message>
    <message>
        <source>Повторить отменённое изменение таблицы
Повторить</source>
        <translation>Redo the change undone
Redo</translation>
    </message>
    <message>
        <source>&amp;Добавить строку 	Insert</source>
        <translation>&amp;Add row 	Insert</translation>
    </message>
    <message>
        <source>Добавить строку
Добавить строку</source>
        <translation>Add a row
Add row</translation>
    </message>
    <message>
        <source>&amp;Удалить строку 	Delete</source>
        <translation>&amp;Delete row 	Delete</translation>
    </message>
    <message>
        <source>Удалить строку
Удалить строку</source>
        <translation>Delete the row
Delete row</translation>
    </message>
    <message>
        <source>&amp;Проверить расписание</source>
        <translation>&amp;Check timetable</translation>
    </message>
    <message>
        <source>Проверить расписание: времена, скорости, обороты, номера рейсов
Проверить расписание</source>
        <translation>Check the timetable: times, speeds, turnarounds, flight numbers
Check timetable</translation>
    </message>
    <message>
        <source>&amp;Рассчитать время прилета</source>
        <translation>&amp;Work out arrival times</translation>
    </message>
    <message>
        <source>Рассчитать время прилета по расстоянию и крейсерской скорости
Рассчитать время прилета</source>
        <translation>Work out the arrival times from the distance and the cruise speed
Work out arrival times</translation>
    </message>
    <message>
        <source>&amp;Тоолбар</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>Показать или скрыть панель инструментов
Панель инструментов</source>
        <translation>Show or hide the toolbar
Toolbar</translation>
    </message>
    <message>
        <source>Ст&amp;рока состояния</source>
        <translation>&amp;Status bar</translation>
    </message>
    <message>
        <source>Показать или скрыть строку состояния
Строка состояния</source>
        <translation>Show or hide the status bar
Status bar</translation>
    </message>
    <message>
        <source>&amp;Зачем это нужно?</source>
        <translation>&amp;What is this for?</translation>
    </message>
    <message>
        <source>&amp;Условные обозначения</source>
        <translation>&amp;Legend</translation>
    </message>
    <message>
        <source>Показать или скрыть условные обозначения справа от таблицы
Условные обозначения</source>
        <translation>Show or hide the legend on the right of the table
Legend</translation>
    </message>
    <message>
        <source>&amp;О программе...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Сведения о программе
О программе</source>
        <translation>About the program
About</translation>
    </message>
    <message>
        <source>&amp;Файл</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Редактировать</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Вид</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Помощь</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Загрузить %1</source>
        <translation>Load %1</translation>
    </message>
    <message>
        <source>&amp;Замечания проверки</source>
        <translation>Check &amp;findings</translation>
    </message>
    <message>
        <source>Показать или скрыть замечания проверки расписания</source>
        <translation>Show or hide the findings of the timetable check</translation>
    </message>
    <message>
        <source>&amp;Неделя</source>
        <translation>&amp;Week</translation>
    </message>
    <message>
        <source>Показать или скрыть движения аэропорта за неделю</source>
        <translation>Show or hide the airport&apos;s movements over the week</translation>
    </message>
    <message>
        <source>&amp;Планы</source>
        <translation>&amp;Plans</translation>
    </message>
    <message>
        <source>Показать или скрыть планы, которые таблица не показывает: туры, недельные планы с разными перелетами по дням, ВС не установлен</source>
        <translation>Show or hide the plans the table does not show: tours, weekly plans whose legs differ by day, aircraft not installed</translation>
    </message>
    <message>
        <source>&amp;Последние файлы</source>
        <translation>&amp;Recent files</translation>
    </message>
    <message>
        <source>повторите команду</source>
        <translation>give the command again</translation>
    </message>
    <message>
        <source>Отменить последнее изменение таблицы</source>
        <translation>Undo the last change of the table</translation>
    </message>
    <message>
        <source>Повторить отменённое изменение таблицы</source>
        <translation>Redo the change undone</translation>
    </message>
    <message>
        <source>Значение, введенное в ячейку, не принято: %1.
Исправьте его или отмените правку (Esc), затем %2.</source>
        <translation>The value typed into the cell is not taken: %1.
Correct it or cancel the edit (Esc), then %2.</translation>
    </message>
    <message>
        <source>закройте программу</source>
        <translation>close the program</translation>
    </message>
    <message>
        <source>Язык интерфейса сменится при следующем запуске программы.
The interface language changes at the next start of the program.</source>
        <translation>The interface language changes at the next start of the program.
Язык интерфейса сменится при следующем запуске программы.</translation>
    </message>
    <message>
        <source>&amp;Язык / Language</source>
        <translation>&amp;Language / Язык</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
</context>
<context>
    <name>NewTimetable</name>
    <message>
        <source>Не выбран путь к папке AIRCRAFT</source>
        <translation>No AIRCRAFT folder chosen</translation>
    </message>
</context>
<context>
    <name>OrlentaApp</name>
    <message>
        <source>Программа не может начать работу:
%1</source>
        <translation>The program cannot start:
%1</translation>
    </message>
    <message>
        <source>неизвестная ошибка</source>
        <translation>unknown error</translation>
    </message>
    <message>
        <source>В папке, где запущена программа, нет файла настроек timetable.ini.

Работать в вашей копии демонстрационных данных, %1?</source>
        <translation>The folder the program was started in has no settings file timetable.ini.

Work in your copy of the demo data, %1?</translation>
    </message>
    <message>
        <source>В папке, где запущена программа, нет файла настроек timetable.ini.

Скопировать демонстрационные данные программы в %1 и работать там? (Ваши файлы там не перезаписываются.)</source>
        <translation>The folder the program was started in has no settings file timetable.ini.

Copy the program&apos;s demo data to %1 and work there? (Your files there are not overwritten.)</translation>
    </message>
    <message>
        <source>Редактор расписания AI-трафика</source>
        <translation>AI traffic timetable editor</translation>
    </message>
    <message>
        <source>© Разработчики Orlenta</source>
        <translation>© The Orlenta developers</translation>
    </message>
</context>
<context>
    <name>PlanCheck</name>
    <message>
        <source>%1 вылетает из %2 через %3 после прилета перелета %4, меньше минимального времени оборота %5</source>
        <translation>%1 leaves %2 %3 after leg %4 lands, less than the minimum turnaround of %5</translation>
    </message>
    <message>
        <source>Перелеты плана не идут по порядку времени: облетев их один за другим, ВС не успевает вернуться к первому вылету за неделю</source>
        <translation>The plan&apos;s legs are not in time order: flying them one after the other, the aircraft cannot be back for the first departure within the week</translation>
    </message>
    <message>
        <source>Перелеты плана не идут по порядку времени: облетев их один за другим, ВС не успевает вернуться к первому вылету за период плана</source>
        <translation>The plan&apos;s legs are not in time order: flying them one after the other, the aircraft cannot be back for the first departure within the plan&apos;s period</translation>
    </message>
    <message>
        <source>Перелет %1 (рейс %2)</source>
        <translation>Leg %1 (flight %2)</translation>
    </message>
    <message>
        <source>%1: прилет в %2 в то же время, что и вылет из %3</source>
        <translation>%1: arrives at %2 at the same time as it leaves %3</translation>
    </message>
    <message>
        <source>%1: прилет в %2 раньше вылета из %3 (полет длился бы %4)</source>
        <translation>%1: arrives at %2 before it leaves %3 (the flight would take %4)</translation>
    </message>
</context>
<context>
    <name>PlansCommand</name>
    <message>
        <source>Строки аэропорта %1, которые не читаются как план: %2 (строка %3)</source>
        <translation>Lines of the airport %1 that do not read as a plan: %2 (line %3)</translation>
    </message>
    <message>
        <source>Строки аэропорта %1, которые не читаются как план: %2 (строки %3)</source>
        <translation>Lines of the airport %1 that do not read as a plan: %2 (lines %3)</translation>
    </message>
</context>
<context>
    <name>PlansModel</name>
    <message>
        <source>План / перелет</source>
        <translation>Plan / leg</translation>
    </message>
    <message>
        <source>ВС / день вылета</source>
        <translation>Aircraft / dep. day</translation>
    </message>
    <message>
        <source>Борт / вылет</source>
        <translation>Tail / departure</translation>
    </message>
    <message>
        <source>Траф % / день прилета</source>
        <translation>Traffic % / arr. day</translation>
    </message>
    <message>
        <source>Период / прилет</source>
        <translation>Period / arrival</translation>
    </message>
    <message>
        <source>Правила / высота</source>
        <translation>Rules / altitude</translation>
    </message>
    <message>
        <source>Флаг</source>
        <translation>Flag</translation>
    </message>
    <message>
        <source>Рейс</source>
        <translation>Flight</translation>
    </message>
    <message>
        <source>Маршрут / аэропорт</source>
        <translation>Route / airport</translation>
    </message>
    <message>
        <source>ВС с этим номером не установлен: план сохраняется как есть, ВС не меняется</source>
        <translation>No aircraft with this number is installed: the plan is saved as it is, the aircraft cannot be changed</translation>
    </message>
    <message>
        <source>Строка файла</source>
        <translation>File line</translation>
    </message>
    <message>
        <source>ВС</source>
        <translation>Aircraft</translation>
    </message>
    <message>
        <source>Борт</source>
        <translation>Tail number</translation>
    </message>
    <message>
        <source>Процент трафика</source>
        <translation>Traffic percentage</translation>
    </message>
    <message>
        <source>Период</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Правила полета</source>
        <translation>Flight rules</translation>
    </message>
    <message>
        <source>Маршрут</source>
        <translation>Route</translation>
    </message>
    <message>
        <source>строка %1%2</source>
        <translation>line %1%2</translation>
    </message>
    <message>
        <source>новый план</source>
        <translation>new plan</translation>
    </message>
    <message>
        <source>Строка таблицы № %1: правится в таблице (Enter или двойной щелчок — перейти к ней)</source>
        <translation>Table row No. %1: edited in the table (Enter or a double click goes there)</translation>
    </message>
    <message>
        <source>таблица № %1</source>
        <translation>table No. %1</translation>
    </message>
    <message>
        <source> (не установлен)</source>
        <translation> (not installed)</translation>
    </message>
    <message>
        <source>перелет %1</source>
        <translation>leg %1</translation>
    </message>
    <message>
        <source>Поле не может содержать запятую, // или знаки вне кодировки Windows-1251</source>
        <translation>A field cannot hold a comma, // or characters outside the Windows-1251 encoding</translation>
    </message>
    <message>
        <source>ВС — номер вида AC#12</source>
        <translation>Aircraft: a number such as AC#12</translation>
    </message>
    <message>
        <source>ВС с этим номером не установлен</source>
        <translation>No aircraft with this number is installed</translation>
    </message>
    <message>
        <source>Борт не может быть пустым</source>
        <translation>The tail number cannot be empty</translation>
    </message>
    <message>
        <source>Процент трафика — число от 1 до 100</source>
        <translation>Traffic percentage: a number from 1 to 100</translation>
    </message>
    <message>
        <source>Период — WEEK, 24Hr, 12Hr, 8Hr, 6Hr или 4Hr</source>
        <translation>Period: WEEK, 24Hr, 12Hr, 8Hr, 6Hr or 4Hr</translation>
    </message>
    <message>
        <source>Правила — IFR или VFR</source>
        <translation>Rules: IFR or VFR</translation>
    </message>
    <message>
        <source>изменение плана</source>
        <translation>plan edit</translation>
    </message>
    <message>
        <source>День — цифра от 0 (воскресенье) до 6</source>
        <translation>Day: a digit from 0 (Sunday) to 6</translation>
    </message>
    <message>
        <source>Время — ЧЧ:ММ, от 00:00 до 23:59</source>
        <translation>Time: HH:MM, from 00:00 to 23:59</translation>
    </message>
    <message>
        <source>Высота — число от 10 до 400 (сотни футов)</source>
        <translation>Altitude: a number from 10 to 400 (hundreds of feet)</translation>
    </message>
    <message>
        <source>Флаг — F или R</source>
        <translation>Flag: F or R</translation>
    </message>
    <message>
        <source>Рейс — число от 1 до 99999, можно с кодом авиакомпании впереди (SU1101)</source>
        <translation>Flight: a number from 1 to 99999, with the airline&apos;s code in front if you like (SU1101)</translation>
    </message>
    <message>
        <source>Аэропорт не найден в списке аэропортов</source>
        <translation>The airport is not in the airport list</translation>
    </message>
    <message>
        <source>изменение перелета</source>
        <translation>leg edit</translation>
    </message>
    <message>
        <source>новый перелет</source>
        <translation>new leg</translation>
    </message>
    <message>
        <source>В плане не меньше двух перелетов</source>
        <translation>A plan has at least two legs</translation>
    </message>
    <message>
        <source>удаление перелета</source>
        <translation>leg deletion</translation>
    </message>
    <message>
        <source>копия плана</source>
        <translation>plan copy</translation>
    </message>
    <message>
        <source>удаление плана</source>
        <translation>plan deletion</translation>
    </message>
</context>
<context>
    <name>PlansView</name>
    <message>
        <source>Планы</source>
        <translation>Plans</translation>
    </message>
    <message>
        <source>И строки таблицы</source>
        <translation>Table rows too</translation>
    </message>
    <message>
        <source>Показать после планов и строки таблицы, как планы (только для просмотра: строки правятся в таблице)</source>
        <translation>Show the table&apos;s rows after the plans, as plans (for reading only: rows are edited in the table)</translation>
    </message>
    <message>
        <source>Добавить перелет</source>
        <translation>Add leg</translation>
    </message>
    <message>
        <source>Добавить перелет после выбранного (копию его)</source>
        <translation>Add a leg after the chosen one (a copy of it)</translation>
    </message>
    <message>
        <source>Удалить перелет</source>
        <translation>Delete leg</translation>
    </message>
    <message>
        <source>Удалить выбранный перелет</source>
        <translation>Delete the chosen leg</translation>
    </message>
    <message>
        <source>Копировать план</source>
        <translation>Copy plan</translation>
    </message>
    <message>
        <source>Добавить копию выбранного плана</source>
        <translation>Add a copy of the chosen plan</translation>
    </message>
    <message>
        <source>Удалить план</source>
        <translation>Delete plan</translation>
    </message>
    <message>
        <source>Удалить выбранный план из расписания</source>
        <translation>Delete the chosen plan from the timetable</translation>
    </message>
    <message>
        <source>Планов, которые таблица не показывает: %1</source>
        <translation>Plans the table does not show: %1</translation>
    </message>
    <message>
        <source>Планов, которые таблица не показывает: %1; строк таблицы: %2</source>
        <translation>Plans the table does not show: %1; table rows: %2</translation>
    </message>
</context>
<context>
    <name>QtPlatform</name>
    <message>
        <source>&amp;Да</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Нет</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Сохранить</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Не сохранять</source>
        <translation>Do&amp;n&apos;t save</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>файл %1 уже существует</source>
        <translation>the file %1 already exists</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>программы нет ни в рабочей папке, ни в путях поиска программ (PATH)</source>
        <translation>the program is neither in the working folder nor on the program search path (PATH)</translation>
    </message>
    <message>
        <source>система не запускает этот файл (нет права на запуск или это не программа)</source>
        <translation>the system does not start this file (no right to run it, or it is not a program)</translation>
    </message>
    <message>
        <source>Работает %1 (%2)...</source>
        <translation>%1 (%2) is running...</translation>
    </message>
    <message>
        <source>&amp;Остановить</source>
        <translation>&amp;Stop</translation>
    </message>
    <message>
        <source>Страница справки не найдена: %1</source>
        <translation>The help page is not found: %1</translation>
    </message>
    <message>
        <source>Справка - Orlenta</source>
        <translation>Help - Orlenta</translation>
    </message>
    <message>
        <source>Не удалось открыть файл &quot;%1&quot;.
Причина: %2</source>
        <translation>Could not open the file &quot;%1&quot;.
Reason: %2</translation>
    </message>
    <message>
        <source>Не удалось создать файл &quot;%1&quot;.
Причина: %2</source>
        <translation>Could not create the file &quot;%1&quot;.
Reason: %2</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл &quot;%1&quot;.
Причина: %2</source>
        <translation>Could not read the file &quot;%1&quot;.
Reason: %2</translation>
    </message>
    <message>
        <source>Не удалось записать файл &quot;%1&quot;.
Причина: %2</source>
        <translation>Could not write the file &quot;%1&quot;.
Reason: %2</translation>
    </message>
    <message>
        <source>Не удалось удалить файл &quot;%1&quot;.
Причина: %2</source>
        <translation>Could not delete the file &quot;%1&quot;.
Reason: %2</translation>
    </message>
    <message>
        <source>Не удалось заменить файл &quot;%1&quot;.
Причина: %2</source>
        <translation>Could not replace the file &quot;%1&quot;.
Reason: %2</translation>
    </message>
    <message>
        <source>Не удалось закрыть файл &quot;%1&quot;.
Причина: %2</source>
        <translation>Could not close the file &quot;%1&quot;.
Reason: %2</translation>
    </message>
    <message>
        <source>Не удалось сохранить на диск файл &quot;%1&quot;.
Причина: %2</source>
        <translation>Could not save to disk the file &quot;%1&quot;.
Reason: %2</translation>
    </message>
    <message>
        <source>Не удалось заблокировать файл &quot;%1&quot;.
Причина: %2</source>
        <translation>Could not lock the file &quot;%1&quot;.
Reason: %2</translation>
    </message>
    <message>
        <source>Не удалось использовать файл &quot;%1&quot;.
Причина: %2</source>
        <translation>Could not use the file &quot;%1&quot;.
Reason: %2</translation>
    </message>
</context>
<context>
    <name>Save</name>
    <message>
        <source>Строка № %1: тип ВС или авиакомпания не найдены в каталоге ВС. Выберите их заново; файл не записан.</source>
        <translation>Row No. %1: the aircraft type or airline is not in the aircraft catalogue. Choose them again; the file was not written.</translation>
    </message>
    <message>
        <source>План строки %1 изменен в файле другой программой после загрузки; файл не записан.</source>
        <translation>The plan on line %1 was changed in the file by another program after the load; the file was not written.</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; изменен другой программой после загрузки.

Да — загрузить его заново (правки, которые не записаны, пропадут).
Нет — записать расписание поверх (строки этого аэропорта, которые записала другая программа, пропадут).
Отмена — ничего не записывать.</source>
        <translation>The file &quot;%1&quot; was changed by another program after the load.

Yes: load it again (edits not written are lost).
No: write the timetable over it (this airport&apos;s lines the other program wrote are lost).
Cancel: write nothing.</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; уже есть.

Заменить в нем планы аэропорта %2 этим расписанием? Остальные строки файла останутся как есть.</source>
        <translation>The file &quot;%1&quot; already exists.

Replace the plans of the airport %2 in it with this timetable? The file&apos;s other lines stay as they are.</translation>
    </message>
    <message>
        <source>Файл &quot;%1&quot; уже есть, и расписание загружено не из него, а из &quot;%2&quot;.

Заменить в нем планы аэропорта %3 этим расписанием? Остальные строки файла останутся как есть.</source>
        <translation>The file &quot;%1&quot; already exists, and the timetable was loaded not from it but from &quot;%2&quot;.

Replace the plans of the airport %3 in it with this timetable? The file&apos;s other lines stay as they are.</translation>
    </message>
    <message>
        <source>Расписание загружено из этого файла, &quot;%1&quot;. Добавить его туда еще раз? Каждый план аэропорта %2 будет в файле дважды.</source>
        <translation>The timetable was loaded from this file, &quot;%1&quot;. Add it there once more? Every plan of the airport %2 will be in the file twice.</translation>
    </message>
    <message>
        <source>Строка № %1: дни вылета (%2) и дни возврата (%3) не совпадают: период (1234567, 12Hr, 8Hr, 6Hr или 4Hr) должен стоять в обеих колонках. Исправьте их; файл не записан.</source>
        <translation>Row No. %1: the departure days (%2) and the return days (%3) do not match: a period (1234567, 12Hr, 8Hr, 6Hr or 4Hr) must stand in both columns. Correct them; the file was not written.</translation>
    </message>
    <message>
        <source>Строка № %1: дни вылета (%2) и дни возврата (%3) различаются по числу дней. Исправьте их; файл не записан.</source>
        <translation>Row No. %1: the departure days (%2) and the return days (%3) differ in the number of days. Correct them; the file was not written.</translation>
    </message>
</context>
<context>
    <name>SaveQuestion</name>
    <message>
        <source>Сохранить изменения?</source>
        <translation>Save the changes?</translation>
    </message>
    <message>
        <source>Сохранить изменения в файле &quot;%1&quot;?</source>
        <translation>Save the changes in the file &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>Папку &quot;%1&quot; нельзя записать в timetable.ini: в ее имени есть знаки, которых нет в кодовой странице системы. Папка AIRCRAFT не изменена; выберите папку с другим именем.</source>
        <translation>The folder &quot;%1&quot; cannot be written into timetable.ini: its name has characters the system code page lacks. The AIRCRAFT folder is unchanged; choose a folder with another name.</translation>
    </message>
</context>
<context>
    <name>Startup</name>
    <message>
        <source>%1: не удается открыть (%2)</source>
        <translation>%1: cannot be opened (%2)</translation>
    </message>
    <message>
        <source>%1: не удается прочитать (%2)</source>
        <translation>%1: cannot be read (%2)</translation>
    </message>
    <message>
        <source>%1: не удается прочитать</source>
        <translation>%1: cannot be read</translation>
    </message>
    <message>
        <source>%1: нет строки &quot;[end]&quot; (после нее должен быть конец строки)</source>
        <translation>%1: no &quot;[end]&quot; line (it must be followed by a line end)</translation>
    </message>
</context>
<context>
    <name>TimetableTools</name>
    <message>
        <source>Неделя</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>расчет времени прилета</source>
        <translation>arrival times</translation>
    </message>
    <message>
        <source>расписание не начато</source>
        <translation>no timetable begun</translation>
    </message>
    <message>
        <source> (местное время)</source>
        <translation> (local time)</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>программа не найдена или не запускается</source>
        <translation>the program is not found or does not start</translation>
    </message>
    <message>
        <source>%1

Программа: %2
Причина: %3</source>
        <translation>%1

Program: %2
Reason: %3</translation>
    </message>
    <message>
        <source>%1 закончил работу (код завершения 0).</source>
        <translation>%1 has finished (exit status 0).</translation>
    </message>
    <message>
        <source>%1 закончил работу с ошибкой: код завершения %2.</source>
        <translation>%1 has finished with an error: exit status %2.</translation>
    </message>
    <message>
        <source>%1 завершился аварийно.</source>
        <translation>%1 crashed.</translation>
    </message>
    <message>
        <source>%1 остановлен.</source>
        <translation>%1 was stopped.</translation>
    </message>
    <message>
        <source>Вы хотите декомпилировать расписание?</source>
        <translation>Do you want to decompile the timetable?</translation>
    </message>
    <message>
        <source>ДЕКОМПИЛЯТОР</source>
        <translation>DECOMPILER</translation>
    </message>
    <message>
        <source>Не могу запустить ДЕКОМПИЛЯТОР !!!</source>
        <translation>Cannot start the DECOMPILER!</translation>
    </message>
    <message>
        <source>В расписании есть изменения, которые не сохранены: компилятор возьмет файл таким, каким он был при последнем сохранении.

Да — сохранить и компилировать.
Нет — компилировать без сохранения.
Отмена — не компилировать.</source>
        <translation>The timetable has changes that are not saved: the compiler takes the file as it was last saved.

Yes: save and compile.
No: compile without saving.
Cancel: do not compile.</translation>
    </message>
    <message>
        <source>Вы хотите компилировать расписание?</source>
        <translation>Do you want to compile the timetable?</translation>
    </message>
    <message>
        <source>КОМПИЛЯТОР</source>
        <translation>COMPILER</translation>
    </message>
    <message>
        <source>Не могу запустить КОМПИЛЯТОР !!!</source>
        <translation>Cannot start the COMPILER!</translation>
    </message>
</context>
<context>
    <name>Week</name>
    <message>
        <source>Пн</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>Вт</source>
        <translation>Tue</translation>
    </message>
    <message>
        <source>Ср</source>
        <translation>Wed</translation>
    </message>
    <message>
        <source>Чт</source>
        <translation>Thu</translation>
    </message>
    <message>
        <source>Пт</source>
        <translation>Fri</translation>
    </message>
    <message>
        <source>Сб</source>
        <translation>Sat</translation>
    </message>
    <message>
        <source>Вс</source>
        <translation>Sun</translation>
    </message>
</context>
<context>
    <name>WeekCommand</name>
    <message>
        <source>%1 (GMT)</source>
        <translation>%1 (GMT)</translation>
    </message>
    <message>
        <source>%1 (местное время)</source>
        <translation>%1 (local time)</translation>
    </message>
</context>
<context>
    <name>WeekPainter</name>
    <message>
        <source>Всего</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Вылетов или прилетов за час:</source>
        <translation>Departures or arrivals an hour:</translation>
    </message>
    <message>
        <source>В каждой клетке: вверху вылеты, внизу прилеты</source>
        <translation>In each cell: departures above, arrivals below</translation>
    </message>
    <message>
        <source>Движений по типам ВС</source>
        <translation>Movements by aircraft type</translation>
    </message>
    <message>
        <source>нет рейсов</source>
        <translation>no flights</translation>
    </message>
    <message>
        <source>Неделя: %1 — вылеты и прилеты по часам</source>
        <translation>Week: %1 - departures and arrivals by the hour</translation>
    </message>
</context>
<context>
    <name>WeekView</name>
    <message>
        <source>Неделя: %1</source>
        <translation>Week: %1</translation>
    </message>
    <message>
        <source>Эта сборка программы не сохраняет SVG; сохраните рисунок как PNG</source>
        <translation>This build of the program does not save SVG; save the picture as PNG</translation>
    </message>
    <message>
        <source>Не удалось построить рисунок</source>
        <translation>Could not draw the picture</translation>
    </message>
    <message>
        <source>Сохранить как PNG...</source>
        <translation>Save as PNG...</translation>
    </message>
    <message>
        <source>Сохранить как SVG...</source>
        <translation>Save as SVG...</translation>
    </message>
    <message>
        <source>Сохранить неделю</source>
        <translation>Save the week</translation>
    </message>
</context>
</TS>
