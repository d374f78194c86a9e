#!/usr/bin/env python3
"""Writes an AIRCRAFT folder of the shape a real hangar has, for measuring the program with hundreds
of installed types instead of the demo's twelve:

    bench/make-aircraft-folder.py DATA_DIR TYPES [SEED]

DATA_DIR/Aircraft/<type>/aircraft.cfg for each of TYPES types, each with 3 to 8 liveries ([fltsim.N]
title, ui_type, ui_variation) and its [General] and cruise_speed, and DATA_DIR/aircraft.txt numbering
every livery (AC#N,speed,"title"). The rest of DATA_DIR (timetable.ini, airports.txt, gmttime.dat)
is left as it is: copy the demo's first.
"""
import os
import random
import sys

MAKERS = ["Airbus A3", "Boeing 7", "Embraer E", "Bombardier CRJ", "ATR ", "Tupolev Tu-", "Ilyushin Il-",
          "Antonov An-", "Fokker F", "McDonnell Douglas MD-", "Saab ", "Sukhoi SSJ"]
AIRLINES = ["Aeroflot Russian Airlines", "Lufthansa", "Air France", "British Airways", "KLM", "Iberia",
            "Alitalia", "Swiss", "Austrian Airlines", "SAS Scandinavian Airlines", "Finnair", "LOT Polish",
            "Turkish Airlines", "Emirates", "Qatar Airways", "United Airlines", "American Airlines",
            "Delta Air Lines", "Air Canada", "Lufthansa CityLine", "Eurowings", "Condor", "TUI fly",
            "S7 Airlines", "Ural Airlines", "Rossiya", "UTair", "Pobeda", "Nordwind", "Azur Air"]


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    data, count = sys.argv[1], int(sys.argv[2])
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 1)
    folder = os.path.join(data, "Aircraft")
    os.makedirs(folder, exist_ok=True)
    number = 0
    listed = []
    for t in range(count):
        name = "%s%d-%d" % (MAKERS[t % len(MAKERS)], 10 + t // len(MAKERS), t)
        speed = rng.choice([270, 300, 420, 430, 447, 450, 460, 470, 480, 490])
        lines = []
        for v, airline in enumerate(rng.sample(AIRLINES, rng.randint(3, 8))):
            title = "%s %s" % (name, airline)
            lines += ["[fltsim.%d]" % v, "title=%s" % title, "sim=%s" % name.replace(" ", "_"), "model=",
                      "texture=%d" % v, "ui_manufacturer=%s" % name.split()[0], "ui_type=%s" % name,
                      "ui_variation=%s" % airline, "atc_airline=%s" % airline.upper(), ""]
            number += 1
            listed.append('AC#%d,%d,"%s"' % (number, speed, title))
        lines += ["[General]", "atc_type=%s" % name.split()[0].upper(), "atc_model=%s" % name, "",
                  "[Reference Speeds]", "flaps_up_stall_speed=135.0", "cruise_speed=%d" % speed,
                  "max_indicated_speed=315", ""]
        os.makedirs(os.path.join(folder, name), exist_ok=True)
        with open(os.path.join(folder, name, "aircraft.cfg"), "w", newline="\r\n") as f:
            f.write("\n".join(lines))
    with open(os.path.join(data, "aircraft.txt"), "w", newline="\r\n") as f:
        f.write("\n".join(listed) + "\n")
    print("types %d, liveries %d" % (count, number), file=sys.stderr)


if __name__ == "__main__":
    main()
