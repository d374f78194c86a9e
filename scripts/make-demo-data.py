#!/usr/bin/env python3
"""Writes the bundled demo data set into demo/ (run from anywhere; not needed at run time).

The demo is a small FS2002 installation as Orlenta sees it: the settings file, the airport list, the
time-zone table, the aircraft list, an AIRCRAFT folder with nine aircraft packages (and one folder whose
name begins with a dot, which the scan must leave alone) and a flight-plan file with the timetables of
Sheremetyevo (UUEE), Domodedovo (UUDD) and a few other airports.

Every text is written as exact bytes: Windows-1251 for Russian, CR LF line ends unless a file is meant
to show another line end (some aircraft.cfg files, as repaint installers leave them). The flight-plan
lines are built the way the editor's writer builds them, from round trips given in GMT.
"""

import os
import shutil
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DEMO = os.path.join(ROOT, "demo")
CRLF = b"\r\n"


def enc(text):
    return text.encode("cp1251")


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def crlf_lines(lines):
    return b"".join(enc(line) + CRLF for line in lines)


# ---------------------------------------------------------------------------------------------------
# timetable.ini: the eight-line form the editor itself writes.

SETTINGS = [
    "[begin]",
    "fullpath=Aircraft",
    "aircfg=aircraft.cfg",
    "airports=airports.txt",
    "aircraft=aircraft.txt",
    "flightplan=flightplans.txt",
    "gmttime=gmttime.dat",
    "[end]",
]

# ---------------------------------------------------------------------------------------------------
# Airports: ICAO code, latitude, longitude (degrees and decimal minutes), elevation in feet.

AIRPORTS = [
    ("CYYZ", "N", 43, 40.65, "W", 79, 37.83, 569),
    ("EBBR", "N", 50, 54.07, "E", 4, 29.07, 184),
    ("EDDF", "N", 50, 2.02, "E", 8, 34.28, 364),
    ("EDDH", "N", 53, 37.82, "E", 9, 59.30, 53),
    ("EDDM", "N", 48, 21.22, "E", 11, 47.18, 1487),
    ("EDDT", "N", 52, 33.57, "E", 13, 17.25, 122),
    ("EETN", "N", 59, 24.80, "E", 24, 49.97, 131),
    ("EFHK", "N", 60, 19.03, "E", 24, 57.80, 179),
    ("EGKK", "N", 51, 8.90, "W", 0, 11.42, 202),
    ("EGLL", "N", 51, 28.63, "W", 0, 27.67, 83),
    ("EHAM", "N", 52, 18.50, "E", 4, 45.80, -11),
    ("EKCH", "N", 55, 37.07, "E", 12, 39.30, 17),
    ("ENGM", "N", 60, 11.83, "E", 11, 6.23, 681),
    ("EPWA", "N", 52, 9.97, "E", 20, 58.02, 362),
    ("ESSA", "N", 59, 39.12, "E", 17, 55.10, 137),
    ("EVRA", "N", 56, 55.40, "E", 23, 58.28, 36),
    ("EYVI", "N", 54, 38.07, "E", 25, 17.25, 646),
    ("HECA", "N", 30, 7.32, "E", 31, 24.33, 382),
    ("KJFK", "N", 40, 38.38, "W", 73, 46.68, 13),
    ("KLAX", "N", 33, 56.55, "W", 118, 24.48, 126),
    ("KORD", "N", 41, 58.65, "W", 87, 54.25, 672),
    ("LBSF", "N", 42, 41.73, "E", 23, 24.40, 1742),
    ("LEBL", "N", 41, 17.82, "E", 2, 4.70, 12),
    ("LEMD", "N", 40, 28.32, "W", 3, 33.73, 1998),
    ("LFPG", "N", 49, 0.57, "E", 2, 32.88, 392),
    ("LGAV", "N", 37, 56.18, "E", 23, 56.75, 308),
    ("LHBP", "N", 47, 26.32, "E", 19, 15.68, 495),
    ("LIMC", "N", 45, 37.83, "E", 8, 43.38, 768),
    ("LIRF", "N", 41, 48.03, "E", 12, 14.30, 15),
    ("LKPR", "N", 50, 6.02, "E", 14, 15.60, 1247),
    ("LLBG", "N", 32, 0.68, "E", 34, 53.13, 135),
    ("LOWW", "N", 48, 6.65, "E", 16, 34.22, 600),
    ("LROP", "N", 44, 34.27, "E", 26, 5.12, 314),
    ("LSGG", "N", 46, 14.28, "E", 6, 6.55, 1411),
    ("LSZH", "N", 47, 27.88, "E", 8, 32.95, 1416),
    ("LTAI", "N", 36, 53.93, "E", 30, 48.02, 177),
    ("LTBA", "N", 40, 58.60, "E", 28, 49.25, 163),
    ("LZIB", "N", 48, 10.22, "E", 17, 12.78, 436),
    ("OMDB", "N", 25, 15.18, "E", 55, 21.88, 62),
    ("RJAA", "N", 35, 45.85, "E", 140, 23.15, 141),
    ("RKSI", "N", 37, 27.80, "E", 126, 26.40, 23),
    ("UAAA", "N", 43, 21.12, "E", 77, 2.43, 2234),
    ("UBBB", "N", 40, 28.03, "E", 50, 2.78, 10),
    ("UDYZ", "N", 40, 8.83, "E", 44, 23.75, 2838),
    ("UEEE", "N", 62, 5.60, "E", 129, 46.28, 325),
    ("UGTB", "N", 41, 40.18, "E", 44, 57.28, 1624),
    ("UHHH", "N", 48, 31.68, "E", 135, 11.28, 244),
    ("UHMM", "N", 59, 54.70, "E", 150, 43.25, 574),
    ("UHPP", "N", 53, 10.07, "E", 158, 27.22, 131),
    ("UHSS", "N", 46, 53.30, "E", 142, 43.05, 59),
    ("UHWW", "N", 43, 23.90, "E", 132, 8.88, 46),
    ("UIII", "N", 52, 16.07, "E", 104, 23.33, 1675),
    ("UKBB", "N", 50, 20.70, "E", 30, 53.62, 427),
    ("UKFF", "N", 45, 3.08, "E", 33, 58.53, 639),
    ("UKOO", "N", 46, 25.60, "E", 30, 40.62, 172),
    ("ULAA", "N", 64, 36.02, "E", 40, 43.00, 62),
    ("ULLI", "N", 59, 48.02, "E", 30, 15.75, 78),
    ("ULMM", "N", 68, 46.87, "E", 32, 45.05, 266),
    ("UMKK", "N", 54, 53.40, "E", 20, 35.58, 42),
    ("UMMS", "N", 53, 52.93, "E", 28, 1.95, 670),
    ("UNBB", "N", 53, 21.83, "E", 83, 32.30, 837),
    ("UNKL", "N", 56, 10.38, "E", 92, 29.55, 942),
    ("UNNT", "N", 55, 0.75, "E", 82, 39.05, 365),
    ("UNOO", "N", 54, 58.02, "E", 73, 18.62, 311),
    ("UOOO", "N", 69, 18.70, "E", 87, 19.95, 574),
    ("URKK", "N", 45, 2.07, "E", 39, 10.23, 118),
    ("URMM", "N", 44, 13.52, "E", 43, 4.90, 1054),
    ("URRR", "N", 47, 15.50, "E", 39, 49.10, 280),
    ("URSS", "N", 43, 26.93, "E", 39, 56.47, 89),
    ("URWW", "N", 48, 46.95, "E", 44, 20.70, 482),
    ("USCC", "N", 55, 18.35, "E", 61, 30.23, 769),
    ("USPP", "N", 57, 54.88, "E", 56, 1.27, 404),
    ("USRR", "N", 61, 20.60, "E", 73, 24.12, 200),
    ("USSS", "N", 56, 44.60, "E", 60, 48.22, 764),
    ("UTTT", "N", 41, 15.47, "E", 69, 16.88, 1417),
    ("UUBB", "N", 55, 37.00, "E", 38, 3.60, 427),
    ("UUDD", "N", 55, 24.50, "E", 37, 54.37, 588),
    ("UUEE", "N", 55, 58.37, "E", 37, 24.89, 622),
    ("UUWW", "N", 55, 35.75, "E", 37, 15.70, 686),
    ("UUYY", "N", 61, 38.82, "E", 50, 50.70, 342),
    ("UWKD", "N", 55, 36.37, "E", 49, 16.72, 411),
    ("UWSS", "N", 51, 33.88, "E", 46, 2.80, 499),
    ("UWUU", "N", 54, 33.45, "E", 55, 52.47, 449),
    ("UWWW", "N", 53, 30.25, "E", 50, 9.28, 476),
    ("VIDP", "N", 28, 34.07, "E", 77, 6.72, 777),
    ("VTBD", "N", 13, 54.75, "E", 100, 36.40, 9),
    ("ZBAA", "N", 40, 4.82, "E", 116, 35.07, 116),
]


def airport_line(a):
    code, ns, lat_d, lat_m, ew, lon_d, lon_m, elev = a
    return "%s,%s%d* %05.2f',%s%d* %05.2f',%d" % (code, ns, lat_d, lat_m, ew, lon_d, lon_m, elev)


# ---------------------------------------------------------------------------------------------------
# Time zones (winter time of 2002, whole hours), in the order a user would have answered the prompt.
# URSS, USSS, UMKK, UWSS, URMM and others are left without a zone on purpose, so the prompt shows up.

TIME_ZONES = [
    ("UUEE", 3), ("UUDD", 3), ("UUWW", 3), ("UUBB", 3), ("ULLI", 3), ("EGLL", 0), ("EDDF", 1),
    ("LFPG", 1), ("EHAM", 1), ("LEMD", 1), ("LIRF", 1), ("LOWW", 1), ("LSZH", 1), ("EKCH", 1),
    ("ESSA", 1), ("EFHK", 2), ("EPWA", 1), ("LKPR", 1), ("LHBP", 1), ("UKBB", 2), ("UMMS", 2),
    ("UTTT", 5), ("UAAA", 6), ("UBBB", 4), ("UGTB", 4), ("UDYZ", 4), ("LTBA", 2), ("OMDB", 4),
    ("ZBAA", 8), ("KJFK", -5), ("UWWW", 4), ("UNNT", 6), ("UHWW", 10), ("UHHH", 10), ("UNKL", 7),
    ("UIII", 8), ("UWKD", 3), ("URKK", 3), ("ULAA", 3), ("ULMM", 3), ("UUYY", 3), ("UWUU", 5),
    ("USPP", 5), ("UNOO", 6), ("UEEE", 9), ("UHMM", 11), ("UHPP", 12), ("EGKK", 0), ("EDDM", 1),
    ("EDDT", 1), ("EDDH", 1), ("EBBR", 1), ("LEBL", 1), ("LIMC", 1), ("LSGG", 1), ("ENGM", 1),
    ("LTAI", 2), ("LZIB", 1), ("LROP", 2), ("LBSF", 2), ("LGAV", 2), ("LLBG", 2), ("HECA", 2),
    ("EVRA", 2), ("EYVI", 2), ("EETN", 2), ("UKOO", 2), ("VTBD", 7), ("RJAA", 9), ("RKSI", 9),
    ("KLAX", -8), ("KORD", -6), ("CYYZ", -5),
]

# ---------------------------------------------------------------------------------------------------
# Aircraft packages. Each: folder, ui_type, cruise speed, manufacturer, sim, atc type/model, line-end
# style, and the variants (title, ui_variation, texture, atc_airline, registration).

PACKAGES = [
    {
        "folder": "Airbus A320", "type": "Airbus A320", "speed": 450, "maker": "Airbus",
        "sim": "Airbus_A320", "atc_type": "AIRBUS", "atc_model": "A320", "style": "crlf",
        "desc": "Airbus A320-200, CFM56-5 engines.",
        "engine": "jet", "mtow": 162040, "empty": 90390,
        "variants": [
            ("Airbus A320 Aeroflot", "Aeroflot Russian Airlines", "SU", "AEROFLOT", "VP-BWD"),
            ("Airbus A320 Lufthansa", "Lufthansa", "LH", "LUFTHANSA", "D-AIPA"),
            ("Airbus A320 Air France", "Air France", "AF", "AIRFRANS", "F-GFKA"),
            ("Airbus A320 Swiss", "Swiss", "LX", "SWISS", "HB-IJB"),
            ("Airbus A320 Austrian", "Austrian Airlines", "OS", "AUSTRIAN", "OE-LBA"),
            ("Airbus A320 Iberia", "Iberia", "IB", "IBERIA", "EC-FDA"),
            ("Airbus A320 Alitalia", "Alitalia", "AZ", "ALITALIA", "I-BIKA"),
            ("Airbus A320 British Airways", "British Airways", "BA", "SPEEDBIRD", "G-BUSB"),
            ("Airbus A320 Finnair", "Finnair", "AY", "FINNAIR", "OH-LXA"),
        ],
    },
    {
        "folder": "Antonov An-24RV", "type": "An-24RV", "speed": 240, "maker": "Antonov",
        "sim": "An-24RV", "atc_type": "ANTONOV", "atc_model": "AN24", "style": "no-final-eol",
        "desc": "Турбовинтовой самолет для местных авиалиний.",
        "engine": "turboprop", "mtow": 46300, "empty": 32800,
        "variants": [
            ("Antonov An-24RV Pulkovo", "Пулково", "Pulkovo", "PULKOVO", "RA-46467"),
            ("Antonov An-24RV Samara", "Самара", "Samara", "BEZHETSK", "RA-46524"),
            ("Antonov An-24RV Komiaviatrans", "Комиавиатранс", "Komi", "KOMI", "RA-47366"),
        ],
    },
    {
        "folder": "Boeing 737-400", "type": "Boeing 737-400", "speed": 430, "maker": "Boeing",
        "sim": "Boeing737-400", "atc_type": "BOEING", "atc_model": "B734", "style": "crlf",
        "desc": "Boeing 737-400, CFM56-3C1 engines.",
        "engine": "jet", "mtow": 150000, "empty": 73040,
        "variants": [
            ("Boeing 737-400 Transaero", "Transaero", "Transaero", "TRANSOVIET", "EI-CXK"),
            ("Boeing 737-400 Lufthansa", "Lufthansa", "Lufthansa", "LUFTHANSA", "D-ABKA"),
            ("Boeing 737-400 KLM", "KLM", "KLM", "KLM", "PH-BDS"),
            ("Boeing 737-400 Aerosvit", "АэроСвит", "Aerosvit", "AEROSVIT", "UR-VVA"),
            ("Boeing 737-400 Turkish Airlines", "Turkish Airlines", "THY", "TURKAIR", "TC-JDE"),
            ("Boeing 737-400 Malev", "Malev", "Malev", "MALEV", "HA-LEF"),
            ("Boeing 737-400 CSA", "CSA Czech Airlines", "CSA", "CSA-LINES", "OK-WGF"),
        ],
    },
    {
        "folder": "Boeing 767-300", "type": "Boeing 767-300", "speed": 470, "maker": "Boeing",
        "sim": "Boeing767-300", "atc_type": "BOEING", "atc_model": "B763", "style": "lf-sections",
        "desc": "Boeing 767-300ER, long range twin.",
        "engine": "jet", "mtow": 412000, "empty": 198440,
        "variants": [
            ("Boeing 767-300ER Aeroflot", "Аэрофлот", "Aeroflot", "AEROFLOT", "VP-BWV"),
            ("Boeing 767-300ER Transaero", "Трансаэро", "Transaero", "TRANSOVIET", "EI-CXZ"),
            ("Boeing 767-300ER British Airways", "British Airways", "BA", "SPEEDBIRD", "G-BNWA"),
            ("Boeing 767-300ER Delta", "Delta Air Lines", "Delta", "DELTA", "N171DN"),
            ("Boeing 767-300ER Uzbekistan Airways", "Uzbekistan Airways", "Uzbek", "UZBEK", "VP-BUA"),
        ],
    },
    {
        "folder": "Ilyushin Il-86", "type": "Il-86", "speed": 450, "maker": "Ilyushin",
        "sim": "Il-86", "atc_type": "ILYUSHIN", "atc_model": "IL86", "style": "crlf-blanks",
        "desc": "Первый советский широкофюзеляжный самолет.",
        "engine": "jet", "mtow": 458560, "empty": 257940,
        "variants": [
            ("Ilyushin Il-86 Aeroflot", "Аэрофлот", "Aeroflot", "AEROFLOT", "RA-86105"),
            ("Ilyushin Il-86 Sibir", "Сибирь", "Sibir", "SIBERIAN AIRLINES", "RA-86087"),
            ("Ilyushin Il-86 Pulkovo", "Пулково", "Pulkovo", "PULKOVO", "RA-86094"),
        ],
    },
    {
        "folder": "Ilyushin Il-96-300", "type": "Il-96-300", "speed": 470, "maker": "Ilyushin",
        "sim": "Il-96-300", "atc_type": "ILYUSHIN", "atc_model": "IL96", "style": "crlf",
        "desc": "Дальнемагистральный широкофюзеляжный самолет с двигателями ПС-90А.",
        "engine": "jet", "mtow": 476200, "empty": 257500,
        "variants": [
            ("Ilyushin Il-96-300 Aeroflot", "Аэрофлот", "Aeroflot", "AEROFLOT", "RA-96010"),
            ("Ilyushin Il-96-300 Domodedovo Airlines", "Домодедовские авиалинии", "Domodedovo",
             "DOMODEDOVO", "RA-96006"),
            ("Ilyushin Il-96-300 Krasair", "Красэйр", "Krasair", "KRASAIR", "RA-96016"),
        ],
    },
    {
        "folder": "Tupolev Tu-134A", "type": "Tu-134A", "speed": 430, "maker": "Tupolev",
        "sim": "Tu-134A", "atc_type": "TUPOLEV", "atc_model": "T134", "style": "crlf",
        "desc": "Ближнемагистральный самолет, двигатели Д-30.",
        "engine": "jet", "mtow": 103600, "empty": 64330,
        "variants": [
            ("Tupolev Tu-134A Aeroflot", "Аэрофлот", "Aeroflot", "AEROFLOT", "RA-65697"),
            ("Tupolev Tu-134A Pulkovo", "Пулково", "Pulkovo", "PULKOVO", "RA-65109"),
            ("Tupolev Tu-134A Belavia", "Белавиа", "Belavia", "BELARUS AVIA", "EW-65108"),
            ("Tupolev Tu-134A Azerbaijan Airlines", "Azerbaijan Airlines", "AZAL", "AZAL",
             "4K-65496"),
            ("Tupolev Tu-134A Kavminvodyavia", "Кавминводыавиа", "KMV", "AIR MINVODY", "RA-65146"),
        ],
    },
    {
        "folder": "Tupolev Tu-154M", "type": "Tu-154M", "speed": 470, "maker": "Tupolev",
        "sim": "Tu-154M", "atc_type": "TUPOLEV", "atc_model": "T154", "style": "crlf-commented",
        "desc": "Среднемагистральный самолет, двигатели Д-30КУ-154.",
        "engine": "jet", "mtow": 220460, "empty": 121250,
        "variants": [
            ("Tupolev Tu-154M Aeroflot", "Аэрофлот", "Aeroflot", "AEROFLOT", "RA-85637"),
            ("Tupolev Tu-154M Sibir", "Сибирь", "Sibir", "SIBERIAN AIRLINES", "RA-85613"),
            ("Tupolev Tu-154M Pulkovo", "Пулково", "Pulkovo", "PULKOVO", "RA-85695"),
            ("Tupolev Tu-154M Ural Airlines", "Уральские авиалинии", "Ural", "SVERDLOVSK AIR",
             "RA-85807"),
            ("Tupolev Tu-154M Krasair", "Красэйр", "Krasair", "KRASAIR", "RA-85682"),
            ("Tupolev Tu-154M Dalavia", "Дальавиа", "Dalavia", "DALAVIA", "RA-85656"),
            ("Tupolev Tu-154M Uzbekistan Airways", "Uzbekistan Airways", "Uzbek", "UZBEK",
             "UK-85776"),
        ],
    },
    {
        "folder": "Yakovlev Yak-42D", "type": "Як-42Д", "speed": 400, "maker": "Яковлев",
        "sim": "Yak-42D", "atc_type": "YAKOVLEV", "atc_model": "YK42", "style": "mixed",
        "desc": "Ближнемагистральный самолет с тремя двигателями Д-36.",
        "engine": "jet", "mtow": 125660, "empty": 76500,
        "variants": [
            ("Як-42Д Саратовские авиалинии", "Саратовские авиалинии", "Saratov", "SARATOV AIR",
             "RA-42378"),
            ("Як-42Д Кубань", "Кубань", "Kuban", "AIR KUBAN", "RA-42331"),
            ("Як-42Д Татарстан", "Татарстан", "Tatarstan", "TATARSTAN", "RA-42347"),
        ],
    },
]

# A package the user moved aside: the scan must not look into folders whose names begin with a dot.
HIDDEN_PACKAGE = {
    "folder": ".Tu-154B-2 old", "type": "Tu-154B-2", "speed": 460, "maker": "Tupolev",
    "sim": "Tu-154B2", "atc_type": "TUPOLEV", "atc_model": "T154", "style": "crlf",
    "desc": "Old version, kept for the textures.",
    "engine": "jet", "mtow": 211650, "empty": 112880,
    "variants": [
        ("Tupolev Tu-154B-2 Aeroflot", "Аэрофлот", "Aeroflot", "AEROFLOT", "RA-85570"),
        ("Tupolev Tu-154B-2 Vnukovo Airlines", "Внуковские авиалинии", "Vnukovo", "VNUKOVO",
         "RA-85459"),
    ],
}

# Titles of the installed aircraft that aircraft.txt does not know yet: the first catalogue build
# numbers them and appends them.
MISSING_TITLES = [
    "Airbus A320 Finnair",
    "Antonov An-24RV Komiaviatrans",
    "Boeing 767-300ER Delta",
    "Tupolev Tu-154M Dalavia",
    "Як-42Д Татарстан",
]

# aircraft.txt in the order the traffic tools numbered the aircraft; one title is no longer installed.
AIRCRAFT_ORDER = [
    "Tupolev Tu-154M Aeroflot", "Tupolev Tu-154M Sibir", "Tupolev Tu-154M Pulkovo",
    "Tupolev Tu-154M Ural Airlines", "Tupolev Tu-154M Krasair", "Tupolev Tu-154M Uzbekistan Airways",
    "Tupolev Tu-134A Aeroflot", "Tupolev Tu-134A Pulkovo", "Tupolev Tu-134A Belavia",
    "Tupolev Tu-134A Azerbaijan Airlines", "Tupolev Tu-134A Kavminvodyavia",
    "Ilyushin Il-86 Aeroflot", "Ilyushin Il-86 Sibir", "Ilyushin Il-86 Pulkovo",
    "Ilyushin Il-96-300 Aeroflot", "Ilyushin Il-96-300 Domodedovo Airlines",
    "Ilyushin Il-62M Aeroflot",
    "Ilyushin Il-96-300 Krasair",
    "Як-42Д Саратовские авиалинии", "Як-42Д Кубань",
    "Boeing 737-400 Transaero", "Boeing 737-400 Lufthansa", "Boeing 737-400 KLM",
    "Boeing 737-400 Aerosvit", "Boeing 737-400 Turkish Airlines", "Boeing 737-400 Malev",
    "Boeing 737-400 CSA",
    "Airbus A320 Aeroflot", "Airbus A320 Lufthansa", "Airbus A320 Air France", "Airbus A320 Swiss",
    "Airbus A320 Austrian", "Airbus A320 Iberia", "Airbus A320 Alitalia",
    "Airbus A320 British Airways",
    "Boeing 767-300ER Aeroflot", "Boeing 767-300ER Transaero", "Boeing 767-300ER British Airways",
    "Boeing 767-300ER Uzbekistan Airways",
    "Antonov An-24RV Pulkovo", "Antonov An-24RV Samara",
]
UNINSTALLED = {"Ilyushin Il-62M Aeroflot": 460}


def title_speeds():
    speeds = {}
    for p in PACKAGES:
        for v in p["variants"]:
            speeds[v[0]] = p["speed"]
    speeds.update(UNINSTALLED)
    return speeds


# ---------------------------------------------------------------------------------------------------
# aircraft.cfg

def engine_sections(p):
    if p["engine"] == "turboprop":
        return [
            "[GeneralEngineData]",
            "engine_type=5",
            "Engine.0=-2.0, -26.5, -1.2",
            "Engine.1=-2.0, 26.5, -1.2",
            "fuel_flow_scalar=1.0",
            "min_throttle_limit=-0.25",
            "",
            "[TurbineEngineData]",
            "fuel_flow_gain=0.003",
            "inlet_area=1.8",
            "rated_N2_rpm=15100",
            "static_thrust=4550",
            "reverser_available=0",
            "",
            "[propeller]",
            "thrust_scalar=1.0",
            "propeller_type=0",
            "propeller_diameter=12.8",
            "propeller_blades=4",
            "propeller_moi=18.0",
            "beta_max=79.0",
            "beta_min=10.0",
            "min_gov_rpm=1150",
            "prop_tc=0.1",
            "gear_reduction_ratio=12.0",
            "fixed_pitch_beta=0",
            "low_speed_theory_limit=80",
            "prop_sync_available=0",
            "prop_deice_available=1",
            "prop_feathering_available=1",
            "prop_auto_feathering_available=1",
            "min_rpm_for_feather=700",
            "beta_max_reverse=-13.0",
        ]
    count = 3 if p["atc_model"] in ("T154", "YK42") else 4 if p["atc_model"] == "IL86" or \
        p["atc_model"] == "IL96" else 2
    positions = {
        2: ["-6.0, -16.5, -4.5", "-6.0, 16.5, -4.5"],
        3: ["-52.0, -4.9, 3.8", "-54.0, 0.0, 6.1", "-52.0, 4.9, 3.8"],
        4: ["2.5, -62.0, -6.5", "-8.0, -33.0, -5.5", "-8.0, 33.0, -5.5", "2.5, 62.0, -6.5"],
    }[count]
    lines = ["[GeneralEngineData]", "engine_type=1"]
    lines += ["Engine.%d=%s" % (i, pos) for i, pos in enumerate(positions)]
    lines += [
        "fuel_flow_scalar=1.0",
        "min_throttle_limit=-0.25",
        "",
        "[TurbineEngineData]",
        "fuel_flow_gain=0.002",
        "inlet_area=19.6",
        "rated_N2_rpm=29920",
        "static_thrust=23500",
        "reverser_available=1",
        "afterburner_available=0",
        "",
        "[jet_engine]",
        "thrust_scalar=1.0",
    ]
    return lines


def cfg_lines(p, commented_extra=None):
    """The lines of one aircraft.cfg, as (text, section) pairs; section tells where the line is."""
    out = []
    for n, (title, variation, texture, airline, reg) in enumerate(p["variants"]):
        sec = [
            "[fltsim.%d]" % n,
            "title=%s" % title,
            "sim=%s" % p["sim"],
            "model=",
            "panel=",
            "sound=",
            "texture=%s" % texture,
            "kb_checklists=",
            "kb_reference=",
            "atc_id=%s" % reg,
            "atc_airline=%s" % airline,
            "atc_flight_number=",
            "atc_heavy=%d" % (1 if p["mtow"] > 300000 else 0),
            "ui_manufacturer=%s" % p["maker"],
            "ui_type=%s" % p["type"],
            "ui_variation=%s" % variation,
            "description=%s" % p["desc"],
            "",
        ]
        out += [(line, "fltsim") for line in sec]
    if commented_extra:
        out += [(line, "fltsim") for line in commented_extra]
    rest = [
        "[General]",
        "atc_type=%s" % p["atc_type"],
        "atc_model=%s" % p["atc_model"],
        "editable=1",
        "",
        "[WEIGHT_AND_BALANCE]",
        "max_gross_weight=%d" % p["mtow"],
        "empty_weight=%d" % p["empty"],
        "reference_datum_position=0.0, 0.0, 0.0",
        "empty_weight_CG_position=-2.5, 0.0, 0.0",
        "max_number_of_stations=50",
        "station_load.0=%d, 10.0, 0.0, 0.0" % (p["mtow"] // 20),
        "station_load.1=%d, -20.0, 0.0, 0.0" % (p["mtow"] // 25),
        "empty_weight_pitch_MOI=%d" % (p["empty"] * 25),
        "empty_weight_roll_MOI=%d" % (p["empty"] * 18),
        "empty_weight_yaw_MOI=%d" % (p["empty"] * 40),
        "empty_weight_coupled_MOI=0.0",
        "",
    ]
    rest += engine_sections(p)
    rest += [
        "",
        "[fuel]",
        "Center1=0.0, 0.0, 0.0, %d.0, 0.0" % (p["mtow"] // 60),
        "LeftMain=-5.0, -20.0, 0.0, %d.0, 0.0" % (p["mtow"] // 90),
        "RightMain=-5.0, 20.0, 0.0, %d.0, 0.0" % (p["mtow"] // 90),
        "fuel_type=2",
        "number_of_tank_selectors=1",
        "",
        "[flight_tuning]",
        "cruise_lift_scalar=1.0",
        "parasite_drag_scalar=1.0",
        "induced_drag_scalar=1.0",
        "elevator_effectiveness=1.0",
        "aileron_effectiveness=1.0",
        "rudder_effectiveness=1.0",
        "pitch_stability=1.0",
        "roll_stability=1.0",
        "yaw_stability=1.0",
        "elevator_trim_effectiveness=1.0",
        "aileron_trim_effectiveness=1.0",
        "rudder_trim_effectiveness=1.0",
        "",
        "[Reference Speeds]",
        "flaps_up_stall_speed=%d.0" % (p["speed"] * 3 // 10),
        "full_flaps_stall_speed=%d.0" % (p["speed"] // 4),
        ("cruise_speed = %d        ;Knots True (KTAS)" % p["speed"]) if p["style"] == "crlf-blanks"
        else "cruise_speed=%d" % p["speed"],
        "max_indicated_speed=%d" % (p["speed"] * 7 // 10),
        "",
        "[autopilot]",
        "autopilot_available=1",
        "flight_director_available=1",
        "default_vertical_speed=1800.0",
        "autothrottle_available=%d" % (0 if p["engine"] == "turboprop" else 1),
        "autothrottle_arming_required=0",
        "autothrottle_max_rpm=90",
        "autothrottle_takeoff_ga=1",
        "max_pitch=10.0",
        "max_pitch_acceleration=1.0",
        "max_pitch_velocity_lo_alt=2.0",
        "max_pitch_velocity_hi_alt=1.5",
        "max_bank=25.0",
        "",
        "[Views]",
        "eyepoint=%s" % ("28.5, -1.6, 4.2" if p["engine"] == "jet" else "36.0, -1.5, 3.6"),
        "",
        "[Radios]",
        "Audio.1=1",
        "Com.1=1, 1",
        "Com.2=1, 1",
        "Nav.1=1, 1, 1",
        "Nav.2=1, 1, 0",
        "Adf.1=1",
        "Transponder.1=1",
        "Marker.1=1",
        "",
        "[keyboard_response]",
        "elevator=150, 250",
        "aileron=150, 250",
        "rudder=150, 250",
        "",
        "[direction_indicators]",
        "direction_indicator.0=3,0",
        "",
        "[attitude_indicators]",
        "attitude_indicator.0=1",
        "",
        "[turn_indicators]",
        "turn_indicator.0=1,0",
        "",
        "[airspeed_indicators]",
        "airspeed_indicator.0=1.0, 0.0",
    ]
    out += [(line, "rest") for line in rest]
    return out


def cfg_bytes(p):
    commented = None
    if p["style"] == "crlf-commented":
        # A livery the owner switched off by commenting out its section: the scan must not take it.
        commented = [
            ";[fltsim.%d]" % len(p["variants"]),
            ";title=Tupolev Tu-154M Vnukovo Airlines",
            ";sim=Tu-154M",
            ";texture=Vnukovo",
            ";ui_manufacturer=Tupolev",
            ";ui_type=Tu-154M",
            ";ui_variation=Внуковские авиалинии",
            "",
        ]
    lines = cfg_lines(p, commented)
    style = p["style"]
    data = b""
    for i, (text, section) in enumerate(lines):
        eol = CRLF
        if style == "lf-sections" and section == "fltsim":
            eol = b"\n"  # a repaint installer rewrote the variant sections with bare line feeds
        if style == "mixed" and section == "rest" and text.startswith("[") and \
                not text.startswith("[Reference") and not text.startswith("[General"):
            data += CRLF  # extra blank lines in front of some sections
        if style == "mixed" and section == "fltsim" and text.startswith("description="):
            eol = b"\n"
        data += enc(text) + eol
    if style == "no-final-eol":
        data = data[:-2]
    if style == "mixed":
        data += CRLF + CRLF
    return data


# ---------------------------------------------------------------------------------------------------
# Flight plans. A round trip is given in GMT: home, aircraft title, traffic, days (grid form: day
# digits with 1 = Monday, or 1234567 / 12Hr / 8Hr / 6Hr / 4Hr), outbound departure, outbound block time
# in minutes, flight, altitude, destination, turn-around minutes, return block time, flight, altitude.

PERIODS = ("1234567", "12Hr", "8Hr", "6Hr", "4Hr")

PLANS = [
    # --- Sheremetyevo, Aeroflot's base
    ("UUEE", "Tupolev Tu-154M Aeroflot", 100, "1234567", "05:10", 80, 835, 300, "ULLI", 70, 80, 836, 290),
    ("UUEE", "Airbus A320 Aeroflot", 100, "12Hr", "09:30", 80, 841, 320, "ULLI", 60, 80, 842, 310),
    ("UUEE", "Tupolev Tu-154M Aeroflot", 100, "1234567", "17:30", 80, 845, 300, "ULLI", 640, 80, 846, 290),
    ("UUEE", "Tupolev Tu-154M Aeroflot", 100, "1234567", "06:00", 135, 871, 330, "URSS", 75, 140, 872, 340),
    ("UUEE", "Ilyushin Il-86 Aeroflot", 80, "567", "12:00", 135, 877, 350, "URSS", 75, 140, 878, 340),
    ("UUEE", "Tupolev Tu-134A Aeroflot", 100, "1234567", "04:40", 75, 851, 300, "UMMS", 65, 70, 852, 310),
    ("UUEE", "Tupolev Tu-154M Aeroflot", 70, "135", "07:15", 90, 1215, 310, "UWWW", 65, 95, 1216, 300),
    ("UUEE", "Ilyushin Il-86 Aeroflot", 100, "1234567", "13:20", 140, 1404, 350, "USSS", 80, 150, 1405, 340),
    ("UUEE", "Airbus A320 Aeroflot", 100, "1234567", "06:35", 230, 241, 360, "EGLL", 80, 215, 242, 370),
    ("UUEE", "Airbus A320 Aeroflot", 100, "1234567", "05:45", 195, 255, 360, "EDDF", 70, 185, 256, 350),
    ("UUEE", "Airbus A320 Aeroflot", 70, "146", "08:10", 220, 251, 340, "LFPG", 70, 205, 252, 350),
    ("UUEE", "Airbus A320 Aeroflot", 60, "1357", "07:40", 230, 401, 340, "LIRF", 75, 225, 402, 350),
    ("UUEE", "Airbus A320 Aeroflot", 80, "1234567", "06:50", 140, 211, 320, "EKCH", 60, 135, 212, 330),
    ("UUEE", "Tupolev Tu-134A Aeroflot", 60, "8Hr", "04:20", 100, 207, 300, "EFHK", 60, 95, 208, 310),
    ("UUEE", "Tupolev Tu-154M Aeroflot", 60, "246", "10:20", 180, 133, 340, "LTBA", 70, 170, 134, 330),
    ("UUEE", "Tupolev Tu-154M Aeroflot", 90, "123456", "04:55", 95, 181, 300, "UKBB", 70, 90, 182, 310),
    ("UUEE", "Tupolev Tu-154M Aeroflot", 60, "247", "06:20", 170, 731, 330, "UGTB", 70, 180, 732, 320),
    ("UUEE", "Ilyushin Il-86 Aeroflot", 60, "36", "07:00", 240, 565, 350, "UTTT", 90, 260, 566, 340),
    ("UUEE", "Boeing 767-300ER Aeroflot", 60, "135", "10:00", 610, 315, 340, "KJFK", 140, 550, 316, 350),
    ("UUEE", "Ilyushin Il-96-300 Aeroflot", 70, "25", "16:00", 520, 701, 370, "UHWW", 110, 560, 702, 360),
    ("UUEE", "Ilyushin Il-96-300 Aeroflot", 50, "37", "18:45", 445, 571, 370, "ZBAA", 110, 500, 572, 360),
    ("UUEE", "Boeing 767-300ER Aeroflot", 50, "135", "18:30", 300, 521, 370, "OMDB", 90, 330, 522, 360),
    # --- Foreign carriers based at their home airports, landing at Sheremetyevo
    ("EDDF", "Airbus A320 Lufthansa", 60, "12345", "08:45", 195, 3220, 350, "UUEE", 70, 210, 3221, 340),
    ("EHAM", "Boeing 737-400 KLM", 50, "1357", "09:40", 200, 1395, 350, "UUEE", 75, 215, 1396, 340),
    ("LFPG", "Airbus A320 Air France", 60, "1234567", "10:05", 210, 2344, 350, "UUEE", 75, 225, 2345, 340),
    # --- Domodedovo
    ("UUDD", "Tupolev Tu-154M Sibir", 100, "1234567", "04:20", 240, 141, 350, "UNNT", 70, 260, 142, 340),
    ("UUDD", "Tupolev Tu-154M Sibir", 70, "1357", "16:40", 320, 143, 370, "UIII", 100, 360, 144, 360),
    ("UUDD", "Ilyushin Il-86 Sibir", 70, "567", "08:00", 135, 1031, 330, "URSS", 75, 140, 1032, 340),
    ("UUDD", "Boeing 737-400 Transaero", 100, "1234567", "06:40", 135, 171, 330, "URSS", 65, 140, 172, 320),
    ("UUDD", "Boeing 737-400 Transaero", 80, "6Hr", "03:00", 80, 101, 300, "ULLI", 40, 80, 102, 290),
    ("UUDD", "Boeing 737-400 Transaero", 70, "1234567", "18:30", 120, 217, 300, "UMKK", 515, 115, 218, 310),
    ("UUDD", "Boeing 767-300ER Transaero", 60, "14", "07:30", 230, 425, 350, "LTAI", 80, 240, 426, 340),
    ("UUDD", "Tupolev Tu-154M Ural Airlines", 100, "1234567", "14:00", 140, 261, 350, "USSS", 60, 150, 262, 340),
    ("UUDD", "Tupolev Tu-154M Krasair", 80, "135", "17:10", 270, 102, 370, "UNKL", 110, 280, 101, 360),
    ("UUDD", "Ilyushin Il-96-300 Domodedovo Airlines", 70, "36", "12:00", 520, 631, 370, "UHWW", 110, 560, 632, 360),
    ("UUDD", "Ilyushin Il-96-300 Krasair", 50, "26", "09:15", 270, 112, 370, "UNKL", 90, 285, 111, 360),
    ("UUDD", "Як-42Д Саратовские авиалинии", 80, "1234567", "05:30", 80, 245, 290, "UWSS", 50, 80, 246, 280),
    ("UUDD", "Як-42Д Кубань", 80, "1234567", "12:30", 120, 331, 330, "URKK", 60, 125, 332, 320),
    # --- Foreign and CIS carriers landing at Domodedovo
    ("EGLL", "Boeing 767-300ER British Airways", 70, "1234567", "10:30", 220, 872, 350, "UUDD", 80, 250, 873, 340),
    ("LSZH", "Airbus A320 Swiss", 60, "1234567", "09:55", 205, 1326, 350, "UUDD", 60, 215, 1327, 340),
    ("LOWW", "Airbus A320 Austrian", 60, "12345", "10:00", 165, 601, 350, "UUDD", 65, 180, 602, 340),
    ("UBBB", "Tupolev Tu-134A Azerbaijan Airlines", 50, "246", "05:00", 200, 25, 320, "UUDD", 70, 195, 26, 330),
    ("UTTT", "Boeing 767-300ER Uzbekistan Airways", 50, "14", "04:00", 250, 601, 360, "UUDD", 80, 235, 602, 370),
    ("UKBB", "Boeing 737-400 Aerosvit", 70, "1234567", "05:30", 95, 131, 310, "UUDD", 65, 100, 132, 300),
    ("UMMS", "Tupolev Tu-134A Belavia", 60, "12345", "06:15", 75, 951, 290, "UUDD", 70, 80, 952, 300),
    # --- Other airports, nothing to do with Moscow
    ("ULLI", "Tupolev Tu-154M Pulkovo", 100, "1234567", "06:30", 210, 181, 330, "URSS", 70, 215, 182, 320),
    ("ULLI", "Ilyushin Il-86 Pulkovo", 70, "57", "10:00", 215, 187, 330, "URSS", 75, 220, 188, 320),
    ("ULLI", "Tupolev Tu-134A Pulkovo", 80, "1234567", "07:10", 100, 153, 300, "UMKK", 60, 105, 154, 310),
    ("ULLI", "Tupolev Tu-154M Pulkovo", 60, "246", "05:40", 170, 301, 330, "USSS", 70, 180, 302, 320),
    ("ULLI", "Antonov An-24RV Pulkovo", 80, "1234567", "06:00", 135, 231, 190, "ULAA", 60, 140, 232, 180),
    ("EDDF", "Boeing 737-400 Lufthansa", 60, "1357", "08:50", 165, 3190, 360, "ULLI", 60, 175, 3191, 350),
    ("URMM", "Tupolev Tu-134A Kavminvodyavia", 60, "25", "06:10", 205, 229, 320, "ULLI", 60, 215, 230, 330),
    ("USSS", "Tupolev Tu-154M Ural Airlines", 70, "36", "05:20", 200, 341, 320, "URSS", 70, 210, 342, 330),
    ("USSS", "Tupolev Tu-154M Ural Airlines", 60, "147", "07:40", 185, 387, 320, "UTTT", 70, 190, 388, 330),
    ("UNNT", "Tupolev Tu-154M Sibir", 70, "15", "03:30", 290, 201, 320, "URSS", 80, 270, 202, 330),
    ("UNNT", "Ilyushin Il-86 Sibir", 60, "1234567", "09:00", 330, 563, 370, "UHWW", 90, 360, 564, 360),
    ("UTTT", "Tupolev Tu-154M Uzbekistan Airways", 50, "37", "04:30", 165, 641, 330, "UKBB", 60, 150, 642, 340),
    ("UWWW", "Antonov An-24RV Samara", 70, "1234567", "05:00", 60, 451, 180, "UWKD", 40, 60, 452, 190),
    ("LTBA", "Boeing 737-400 Turkish Airlines", 50, "25", "08:30", 180, 411, 330, "URSS", 60, 170, 412, 320),
    ("LTBA", "Boeing 737-400 Turkish Airlines", 60, "1357", "07:00", 110, 1035, 320, "LHBP", 55, 115, 1036, 330),
    ("EGLL", "Boeing 767-300ER British Airways", 100, "1234567", "10:40", 470, 117, 360, "KJFK", 100, 400, 116, 370),
    ("EHAM", "Boeing 737-400 KLM", 80, "1234567", "06:55", 80, 1271, 250, "EKCH", 50, 80, 1272, 240),
    ("LFPG", "Airbus A320 Air France", 100, "1234567", "06:20", 120, 1000, 350, "LEMD", 60, 120, 1001, 340),
    ("LEMD", "Airbus A320 Iberia", 70, "135", "07:05", 150, 3230, 350, "LIRF", 55, 160, 3231, 340),
    ("LIRF", "Airbus A320 Alitalia", 90, "4Hr", "05:30", 65, 2010, 250, "LIMC", 40, 65, 2011, 240),
    ("LHBP", "Boeing 737-400 Malev", 60, "246", "06:30", 75, 640, 310, "LKPR", 45, 75, 641, 300),
    ("LKPR", "Boeing 737-400 CSA", 70, "1234567", "06:10", 75, 610, 290, "EPWA", 45, 80, 611, 300),
    ("EDDM", "Boeing 737-400 Lufthansa", 80, "12Hr", "05:40", 60, 4550, 230, "LOWW", 40, 60, 4551, 240),
    ("LOWW", "Airbus A320 Austrian", 60, "1234567", "05:50", 85, 561, 330, "LSZH", 45, 80, 562, 340),
    ("EGLL", "Airbus A320 British Airways", 80, "1234567", "07:00", 80, 902, 260, "EDDF", 50, 85, 903, 250),
]


def minutes(t):
    h, m = t.split(":")
    return int(h) * 60 + int(m)


def hhmm(total):
    total %= 1440
    return "%02d:%02d" % (total // 60, total % 60)


def file_days(grid_days, shift, sort):
    """Grid day digits to the file's day numbers (0 = Sunday), shifted, as the writer does."""
    values = []
    for ch in grid_days:
        v = int(ch) if ch.isdigit() else 0
        v += shift
        if v < 0:
            v = 6
        elif v > 6:
            v = 0
        values.append(v)
    if sort:
        values.sort()
    return "".join(str(v) for v in values)


def week_time(time, days, pos):
    return "0%s/%s:%s" % (days[pos], time[0:2], time[3:5])


def plan_line(numbers, plan):
    (home, title, traffic, days, dep_o, block_o, flt_o, alt_o, dest, turn, block_r, flt_r,
     alt_r) = plan
    number = numbers[title]
    t_dep_o = minutes(dep_o)
    t_arr_o = t_dep_o + block_o
    t_dep_r = t_arr_o + turn
    t_arr_r = t_dep_r + block_r
    c2, c3, c10, c11 = (hhmm(t) + ":00" for t in (t_dep_o, t_arr_o, t_dep_r, t_arr_r))
    if days in PERIODS:
        period = "24Hr" if days == "1234567" else days
        span = {"24Hr": 1440, "12Hr": 720, "8Hr": 480, "6Hr": 360, "4Hr": 240}[period]
        assert t_arr_r - t_dep_o < span, "round trip longer than its period: %r" % (plan,)
        head = "AC#%d,N86000,%d%%,%s,IFR" % (number, traffic, period)
        out_leg = "%s,%s,%d,F,%d,%s" % (c2, c3, alt_o, flt_o, dest)
        ret_leg = "%s,%s,%d,F,%d,%s" % (c10, c11, alt_r, flt_r, home)
        if c2 >= c11 and c10 <= c11:
            return head + "," + ret_leg + "," + out_leg
        return head + "," + out_leg + "," + ret_leg
    # Weekly plan: the return leg departs on the day its departure falls on.
    back_shift = t_dep_r // 1440
    back_days = "".join(str((int(d) - 1 + back_shift) % 7 + 1) for d in days)
    back_days = "".join(sorted(back_days))
    d1 = file_days(days, 0, True)
    d9 = file_days(back_days, 0, True)
    assert len(d1) == len(d9)
    for a, b in zip(d1, d9):  # the writer pairs the sorted lists: keep each pair one round trip
        assert (int(b) - int(a)) % 7 == back_shift, "pairs broken by the week wrap: %r" % (plan,)
    d3 = file_days(d1, 1, False) if c2 > c3 else d1
    d11 = file_days(d9, 1, False) if c10 > c11 else d9
    head = "AC#%d,N86000,%d%%,WEEK,IFR" % (number, traffic)
    out_first = week_time(c2, d1, 0) < week_time(c11, d11, 0) or \
        week_time(c10, d9, 0) > week_time(c11, d11, 0)
    line = head
    for i in range(len(d1)):
        out_leg = "%s,%s,%d,F,%d,%s" % (week_time(c2, d1, i), week_time(c3, d3, i), alt_o, flt_o,
                                        dest)
        ret_leg = "%s,%s,%d,F,%d,%s" % (week_time(c10, d9, i), week_time(c11, d11, i), alt_r,
                                        flt_r, home)
        line += "," + (out_leg + "," + ret_leg if out_first else ret_leg + "," + out_leg)
    return line


# ---------------------------------------------------------------------------------------------------

def main():
    # Only the files this script owns are replaced; anything else in demo/ stays.
    aircraft_dir = os.path.join(DEMO, "Aircraft")
    for p in PACKAGES + [HIDDEN_PACKAGE]:
        folder = os.path.join(aircraft_dir, p["folder"])
        if os.path.isdir(folder):
            shutil.rmtree(folder)
    os.makedirs(DEMO, exist_ok=True)

    write(os.path.join(DEMO, "timetable.ini"), crlf_lines(SETTINGS))
    write(os.path.join(DEMO, "airports.txt"), crlf_lines(airport_line(a) for a in AIRPORTS))
    write(os.path.join(DEMO, "gmttime.dat"), crlf_lines("%s,%d" % z for z in TIME_ZONES))

    for p in PACKAGES + [HIDDEN_PACKAGE]:
        write(os.path.join(DEMO, "Aircraft", p["folder"], "aircraft.cfg"), cfg_bytes(p))

    speeds = title_speeds()
    installed = {v[0] for p in PACKAGES for v in p["variants"]}
    assert set(AIRCRAFT_ORDER) | set(MISSING_TITLES) == installed | set(UNINSTALLED)
    assert not set(AIRCRAFT_ORDER) & set(MISSING_TITLES)
    numbers = {title: n for n, title in enumerate(AIRCRAFT_ORDER, 1)}
    write(os.path.join(DEMO, "aircraft.txt"),
          crlf_lines('AC#%d,%d,"%s"' % (numbers[t], speeds[t], t) for t in AIRCRAFT_ORDER))

    # The traffic tools list the plans by aircraft number; keep the given order within a number.
    order = sorted(range(len(PLANS)), key=lambda i: (numbers[PLANS[i][1]], i))
    write(os.path.join(DEMO, "flightplans.txt"),
          crlf_lines(plan_line(numbers, PLANS[i]) for i in order))
    return 0


if __name__ == "__main__":
    sys.exit(main())
