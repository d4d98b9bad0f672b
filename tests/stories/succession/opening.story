// One day without visitors, and then the choice of a successor.
knot START
    开张了。
    goto NEXT_DAY

knot DAY01_END
    goto END_SELECTION
