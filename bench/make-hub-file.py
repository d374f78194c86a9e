#!/usr/bin/env python3
"""Writes a traffic file of the kind a busy hub's decompiled package holds, for trying the plans view,
plans/update and the week's counts on what users have.

    bench/make-hub-file.py DATA_DIR HOME LINES [SEED] > flightplans.txt

DATA_DIR is a data folder (the demo's will do): its airports.txt gives the airports, its aircraft.txt
the installed aircraft numbers. Of the lines, about a third are other airports' plans; the home
airport's plans are round trips with a period or weekly (rows of the grid), tours of 3 to 40 legs
(through home once or twice, touch-and-go at home now and then), weekly plans whose legs differ by
day, plans of aircraft that are not installed, and lines spelled as authors spell them (a byte-order
mark, hours of one digit, a comma at the end, "week"). Every plan flies its legs in time order.

On standard error: the home plans written, and the week's movements at home counted here, apart
from the program (a departure from or an arrival at home; a touch-and-go is two).
"""
import random
import sys

PERIODS = {"24Hr": 1440, "12Hr": 720, "8Hr": 480}


def read_codes(path):
    codes = []
    with open(path, "rb") as f:
        for line in f:
            code = line.split(b",", 1)[0].strip()
            if len(code) == 4 and code.isalpha():
                codes.append(code.decode("ascii"))
    return codes


def read_numbers(path):
    numbers = []
    with open(path, "rb") as f:
        for line in f:
            if line.startswith(b"AC#"):
                numbers.append(int(line[3:].split(b",", 1)[0]))
    return numbers


class Hub:
    def __init__(self, rnd, home, airports, numbers):
        self.rnd, self.home, self.airports, self.numbers = rnd, home, [a for a in airports if a != home], numbers
        self.movements = 0
        self.home_plans = 0

    def time(self, minutes, weekly, spelling):
        minutes %= 10080 if weekly else 1440
        day, rest = divmod(minutes, 1440)
        hour, minute = divmod(rest, 60)
        hh = str(hour) if spelling.get("short") and hour < 10 else "%02d" % hour
        clock = "%s:%02d" % (hh, minute) + ("" if weekly else ":00")
        return ("0%d/" % day if weekly else "") + clock

    def plan(self, route, period, number, spelling=None, legs_per_day=None):
        """route: the airports each leg lands at, in order (the first leg leaves the last one)."""
        spelling = spelling or {}
        weekly = period.upper() == "WEEK"
        span = 10080 if weekly else PERIODS[period]
        n = len(route)
        # Flight and ground times that fit in the period.
        budget = span - 60
        flights = [self.rnd.randint(35, 150) for _ in route]
        grounds = [self.rnd.randint(35, 90) for _ in route]
        total = sum(flights) + sum(grounds)
        while total > budget:
            i = self.rnd.randrange(n)
            if flights[i] > 20:
                flights[i] -= 5
            if grounds[i] > 30:
                grounds[i] -= 5
            total = sum(flights) + sum(grounds)
        t = self.rnd.randint(0, max(0, budget - total)) + (self.rnd.randrange(7) * 1440 if weekly and total < 1440 else 0)
        legs = []
        for i, dest in enumerate(route):
            dep, arr = t, t + flights[i]
            legs.append("%s,%s,%d,%s,%d,%s" % (self.time(dep, weekly, spelling), self.time(arr, weekly, spelling),
                                              self.rnd.choice([90, 240, 310, 350]), "F", self.rnd.randint(1, 9999),
                                              dest.lower() if spelling.get("lower") else dest))
            t = arr + grounds[i]
        head = "AC#%d,RA-%05d,%d%%,%s,IFR" % (number, self.rnd.randint(0, 99999), self.rnd.choice([30, 50, 80, 100]),
                                             period)
        line = head + "," + ",".join(legs) + ("," if spelling.get("comma") else "")
        if self.home in route:
            self.home_plans += 1
            repeats = 1 if weekly else 10080 // span
            for i, dest in enumerate(route):
                if route[i - 1] == self.home:
                    self.movements += repeats
                if dest == self.home:
                    self.movements += repeats
        return line

    def some(self, k):
        return self.rnd.sample(self.airports, k)

    def line(self):
        r = self.rnd.random()
        installed = self.rnd.choice(self.numbers)
        if r < 0.33:  # another airports' plan
            a, b = self.some(2)
            return self.plan([a, b], "24Hr", installed)
        if r < 0.50:  # a round trip with a period: a row
            return self.plan([self.some(1)[0], self.home], self.rnd.choice(["24Hr", "12Hr"]), installed)
        if r < 0.56:  # a weekly round trip: a row
            return self.plan([self.some(1)[0], self.home], "WEEK", installed)
        if r < 0.78:  # a tour
            n = self.rnd.randint(3, 40)
            route = [self.rnd.choice(self.airports) for _ in range(n - 1)] + [self.home]
            for i in range(1, n - 1):
                if route[i] == route[i - 1]:
                    route[i] = self.rnd.choice(self.airports)
            if n > 5 and self.rnd.random() < 0.5:
                route[n // 2] = self.home  # home twice
            if self.rnd.random() < 0.1:
                route[0] = self.home  # a touch-and-go at home
            return self.plan(route, "WEEK" if n > 6 else self.rnd.choice(["WEEK", "24Hr"]), installed)
        if r < 0.90:  # a weekly plan whose legs differ by day: two round trips to different airports
            a, b = self.some(2)
            return self.plan([a, self.home, b, self.home], "WEEK", installed)
        if r < 0.95:  # an aircraft that is not installed
            return self.plan([self.some(1)[0], self.home], "24Hr", 9000 + self.rnd.randint(0, 99))
        # authors' spellings
        spelling = self.rnd.choice([{"short": True}, {"comma": True}, {"lower": True}])
        return self.plan([self.some(1)[0], self.home], self.rnd.choice(["24Hr", "week"]), installed, spelling)


def main():
    if len(sys.argv) not in (4, 5):
        sys.stderr.write(__doc__)
        return 2
    folder, home, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
    rnd = random.Random(int(sys.argv[4]) if len(sys.argv) == 5 else 20261226)
    hub = Hub(rnd, home, read_codes(folder + "/airports.txt"), read_numbers(folder + "/aircraft.txt"))
    out = sys.stdout.buffer
    out.write(b"\xef\xbb\xbf// decompiled: default traffic and several airlines' packages\r\n")
    for i in range(count):
        if i % 500 == 0:
            out.write(("// --- package %d ---\r\n" % (i // 500 + 1)).encode())
        out.write(hub.line().encode() + b"\r\n")
    sys.stderr.write("home plans %d, home movements a week %d\n" % (hub.home_plans, hub.movements))
    return 0


if __name__ == "__main__":
    sys.exit(main())
