"""Message texts of the cores' parameter checks, in the order of their checks. Each text has the
length its check reports it with (the code holds the same lengths); the wordings are fitted to
those lengths (didat.fitted)."""
from didat import fitted

END = "{.|!|}"


def flag(length, unit, generic, role):
    """'<generic> must be 0 or 1', about a presence flag or a switch."""
    return fitted(length, f"{unit}: {generic} must be {{0 or 1|either 0 or 1|0 or 1, nothing else}}"
                          f"{{ (the {role})| ({role})| for the {role}|, for the {role}|; it stands for the {role}|"
                          f"; it is the {role}|; 1 gives the {role}|; 1 adds the {role}|}}{END}")


def zero(length, unit, generic, reason):
    return fitted(length, f"{unit}: {generic} must be {{0|zero}}{{: |; |, as }}{reason}{{.| here.|!|}}")


def register_texts():
    u = "param_register"
    return [
        fitted(53, f"{u}: c_enable_rlocs{{: |, }}placement is {{ignored|not simulated}}{{.|}}"),
        fitted(59, f"{u}: c_sync_priority must be 1 {{(clear over set)|(clear wins over set)}}{{.|}}"),
        fitted(48, f"{u}: c_width must be {{within|from}} 1 to 258{{.|}}{{ bits|}}"),
        fitted(58, f"{u}: c_has_ainit {{excludes|rules out}} c_has_aclr{{/| and |, }}{{c_has_|}}aset{{.|}}"),
        fitted(58, f"{u}: c_has_sinit {{excludes|rules out}} c_has_sclr{{/| and |, }}{{c_has_|}}sset{{.|}}"),
        fitted(78, f"{u}: c_has_ainit is not 1, or c_ainit_val is not c_width {{bits|characters}} long{{.|}}"),
        fitted(78, f"{u}: c_has_sinit is not 1, or c_sinit_val is not c_width {{bits|characters}} long{{.|}}"),
    ]


def add_sub_texts():
    """The 51 texts of check_add_sub_params (its rule 46 joins two)."""
    u = "param_add_sub"
    width = "{must be|must lie} {within|from} 1 to 258{ bits|}"
    texts = [
        fitted(53, f"{u}: c_a_width {width}{END}"),
        fitted(53, f"{u}: c_b_width {width}{END}"),
        fitted(78, f"{u}: {{a signed or pin-typed|a signed (or pin-typed)}} operand a needs {{a |}}c_a_width of "
                   f"{{2 or more|at least 2}}{END}"),
        fitted(78, f"{u}: {{a signed or pin-typed|a signed (or pin-typed)}} operand b needs {{a |}}c_b_width of "
                   f"{{2 or more|at least 2}}{END}"),
        fitted(53, f"{u}: c_high_bit must {{be|equal}} c_out_width - 1{END}"),
        fitted(41, f"{u}: c_low_bit must be {{0|zero}}{{ (zero)| here|}}{END}"),
        fitted(70, f"{u}: c_b_constant must be 0 ({{b is a port|port b}}) or 1 ({{a constant|constant b}}){END}"),
        flag(70, u, "c_bypass_low", "bypass active level"),
        fitted(133, f"{u}: c_enable_rlocs should be 0 or 1; it only asks for {{a|}} relative placement, "
                    f"{{which|and}} the simulation model ignores{{ it|}} {{in any case|anyway|at all}}{END}"),
        flag(65, u, "c_has_s", "combinational sum"),
        flag(65, u, "c_has_q", "registered sum"),
        flag(68, u, "c_has_c_in", "carry input"),
        flag(69, u, "c_has_c_out", "carry output"),
        flag(71, u, "c_has_q_c_out", "registered carry"),
        flag(68, u, "c_has_b_in", "borrow input"),
        flag(69, u, "c_has_b_out", "borrow output"),
        flag(71, u, "c_has_q_b_out", "registered borrow"),
        flag(68, u, "c_has_ovfl", "overflow output"),
        flag(70, u, "c_has_q_ovfl", "registered overflow"),
        flag(66, u, "c_has_ce", "clock enable"),
        flag(67, u, "c_has_add", "add/subtract input"),
        flag(70, u, "c_has_bypass", "bypass input"),
        zero(61, u, "c_has_a_reg", "{operand a|a} is {never|not} registered"),
        zero(61, u, "c_has_b_reg", "{operand b|b} is {never|not} registered"),
        flag(68, u, "c_has_aclr", "asynchronous clear"),
        flag(68, u, "c_has_aset", "asynchronous set"),
        flag(69, u, "c_has_ainit", "asynchronous init"),
        flag(68, u, "c_has_sclr", "synchronous clear"),
        flag(68, u, "c_has_sset", "synchronous set"),
        flag(69, u, "c_has_sinit", "synchronous init"),
        zero(68, u, "c_has_sat", "{saturating|saturated} sums are not {modelled|supported}"),
        fitted(101, f"{u}: c_mux_usage {{only |}}chooses {{a hardware|an|the}} implementation; "
                    f"the simulation model {{ignores it|does not read it|does not use it|never reads it}}{{ at all|}}{END}"),
        fitted(51, f"{u}: {{neither|none of}} {{the|}} {{output|outputs}} s {{nor|or}} q is {{present|there}}{END}"),
        fitted(73, f"{u}: the pin add mode (c_add_mode {{= |}}2) needs c_has_add = 1{{ too|}}{END}"),
        fitted(60, f"{u}: c_has_add = 1 needs the pin add mode{{ (2)|}}{{ too|}}{END}"),
        fitted(104, f"{u}: borrow input and outputs (c_has_b_in, {{c_has|}}_b_out, {{c_has|}}_q_b_out) need "
                    f"the subtract mode{END}"),
        fitted(87, f"{u}: carry input and outputs (c_has_c_in, {{c_has|}}_c_out, {{c_has|}}_q_c_out) need "
                   f"{{an|the}} add {{or pin |}}mode{END}"),
        fitted(47, f"{u}: c_out_width is {{below|less than}} the {{inputs|operands}}{END}"),
        fitted(75, f"{u}: c_out_width is wider than the full precision of the {{result|results|sum}}{END}"),
        fitted(70, f"{u}: overflow outputs need signed operands ({{both types|types}} {{= |}}0){END}"),
        fitted(81, f"{u}: carry and borrow outputs need unsigned operands ({{both types|types}} {{= |are |}}1)"
                   f"{END}"),
        fitted(79, f"{u}: overflow outputs need {{an output|a c_out_width}} {{narrower than|below}} "
                   f"{{the|}} full precision{END}"),
        fitted(80, f"{u}: carry outputs need {{an output|a c_out_width}} {{narrower than|below}} "
                   f"{{the|}} full precision{{ of the sum|}}{END}"),
        fitted(81, f"{u}: borrow outputs need {{an output|a c_out_width}} {{narrower than|below}} "
                   f"{{the|}} full precision{{ of the sum|}}{END}"),
        fitted(150, f"{u}: a constant signed operand b wider than the integer limit of the model is taken from "
                    f"its string value{{,|;}} {{as|since}} its integer value {{would not|won't|cannot}} fit"
                    f"{{ a natural| an integer|}}{END}"),
        fitted(67, f"{u}: {{the |}}asynchronous {{controls |}}(c_has_aclr, c_has_aset{{, | or }}c_has_ainit)"),
        fitted(90, f" and {{the |}}synchronous {{controls|ones}} (c_has_sclr, c_has_sset{{, | or }}c_has_sinit) "
                   f"are both present{{; check them|, check them|}}{END}"),
        fitted(155, f"{u}: with more than one register stage (c_latency > 1) the combinational outputs s, c_out, "
                    f"b_out{{ and|,}} ovfl cannot be present; use {{the |}}registered ones{END}"),
        fitted(72, f"{u}: c_latency > 1, ce and bypass need c_bypass_enable{{ = true| true|}}{END}"),
        fitted(94, f"{u}: {{when|with|if}} c_latency > 1{{,|}} the asynchronous controls{{ then|}} act on the last "
                   f"{{register |}}stage{{ only|}}{END}"),
        fitted(98, f"{u}: {{when|with|if}} c_latency > 1{{,|}} the synchronous set and init{{ then|}} act on the last "
                   f"{{register |}}stage{{ only|}}{END}"),
    ]
    return texts


def counter_texts():
    """check_counter_params' texts: rule 1, rule 2's three pieces, rules 3 to 42."""
    u = "counter_body"
    texts = [
        fitted(97, f"{u}: {{the |}}threshold 1 outputs (c_has_thresh1{{,| and}} {{c_has|}}_q_thresh1) {{ignore|miss}} "
                   f"{{the |}}asynchronous controls{END}"),
        fitted(41, f"{u}: c_width {{is too large|is too wide|exceeds the limit}}{{: |; }}{{it is |}}"),
        fitted(31, f"{{, but| but|; but}} the widest {{counter|one}} {{allowed |}}{{is|has}} "),
        ".",
        flag(83, u, "c_restrict_count", "count limit c_count_to"),
        flag(81, u, "c_load_low", "load active level"),
        flag(80, u, "c_has_q_thresh0", "registered threshold 0"),
        flag(82, u, "c_has_thresh0", "threshold 0 output"),
        zero(53, u, "c_pipe_stages", "{no pipelining|not pipelined}"),
        zero(53, u, "c_has_carry_out", "{there is no carry output|no carry output exists|no carry out}"),
        flag(75, u, "c_has_ce", "clock enable"),
        zero(85, u, "c_has_load", "{loading a value|the load input} is not {supported|modelled} by this {counter|model}"),
        flag(77, u, "c_has_q_thresh1", "registered threshold 1"),
        flag(74, u, "c_has_thresh1", "threshold 1 output"),
        zero(78, u, "c_load_registered", "{the load value|a load} is {never|not} registered"),
        flag(77, u, "c_has_sclr", "synchronous clear"),
        flag(77, u, "c_has_sset", "synchronous set"),
        flag(78, u, "c_has_sinit", "synchronous init"),
        flag(77, u, "c_has_aclr", "asynchronous clear"),
        flag(77, u, "c_has_aset", "asynchronous set"),
        flag(78, u, "c_has_ainit", "asynchronous init"),
        fitted(62, f"{u}: a count limit needs {{a fixed|an up or down}} direction{{, not a pin| (no pin)|}}{END}"),
        fitted(75, f"{u}: a count limit {{(c_restrict_count)|}} cannot go with {{a|the}} load input{{ c_has_load|}}"
                   f"{END}"),
        fitted(50, f"{u}: c_count_by must not be {{zero|all '0'}}{{ (no step)|: no step| (no count)|}}{END}"),
        fitted(50, f"{u}: c_count_to must not be {{zero|all '0'}}{{ (no count)|: no limit| (a limit)| (limit)|}}{END}"),
        fitted(67, f"{u}: {{counting up|up}}, c_count_to {{is not|isn't}} a multiple of {{c_count_by|the step}}{END}"),
        fitted(82, f"{u}: {{counting down|down}}, all ones {{minus|-}} c_count_to {{is not|isn't}} a multiple of {{c_count_by|the step}}{END}"),
    ]
    for init, gen, direction, start in (("the synchronous init", "c_sinit_val", "up", "zero"),
                                        ("the synchronous init", "c_sinit_val", "down", "all ones"),
                                        ("the asynchronous init", "c_ainit_val", "up", "zero"),
                                        ("the asynchronous init", "c_ainit_val", "down", "all ones")):
        texts.append(fitted(167, f"{u}: {init} value {gen} cannot be reached{{:|;}} counting {direction} from {start} in "
                                 f"steps of c_count_by, {{the counter|it|the count}} {{stays within|keeps to|stops at}} c_count_to"
                                 f"{{ and never holds it| and misses it| and never reaches it|}}{END}"))
    texts += [
        fitted(86, f"{u}: the initial count cannot be reached{{,|}} counting up in steps of c_count_by{{ to c_count_to| (limit)|}}"
                   f"{END}"),
        fitted(86, f"{u}: the initial count {{cannot|can't}} be reached{{,|}} counting down in steps of c_count_by{{ to c_count_to| (limit)|}}"
                   f"{END}"),
        fitted(75, f"{u}: c_count_to must be neither zero nor all ones{{ (no limit then)|}}{END}"),
        fitted(76, f"{u}: a count limit {{cannot go|does not go}} with {{a|}} set (c_has_sset, c_has_aset){END}"),
        fitted(102, f"{u}: {{with a count limit,|with c_restrict_count,}} the threshold 1 outputs mark the limit "
                    f"{{itself|}}, not {{the count|a count}} of {{all |}}ones{END}"),
        fitted(103, f"{u}: with a count limit, {{the |}}threshold 1 {{outputs |}}{{may|can}} miss {{it|the limit}} "
                    f"{{when loading|on a load}} or {{with|for}} a step {{other than|not}} 1{END}"),
        fitted(81, f"{u}: c_has_up must be 1 exactly when the direction {{comes from|is taken from}} {{a|the}} pin{END}"),
        fitted(90, f"{u}: counting up, c_thresh0_value must not be {{above|beyond|greater than}} c_count_to"
                   f"{{, the limit|}}{END}"),
        fitted(89, f"{u}: counting down, c_thresh0_value must not be {{below|under|less than}} c_count_to"
                   f"{{, the limit|}}{END}"),
        fitted(55, f"{u}: c_has_thresh1{{ and|,|}} {{c_has|}}_q_thresh1 must {{agree|match|be equal}}{END}"),
        fitted(69, f"{u}: c_has_sinit {{excludes|rules out}} c_has_sclr and c_has_sset{{ (one only)| (pick one)| here too|}}{END}"),
        fitted(69, f"{u}: c_has_ainit {{excludes|rules out}} c_has_aclr and c_has_aset{{ (one only)| (pick one)| here too|}}{END}"),
        fitted(171, f"{u}: both synchronous (c_has_sclr, c_has_sset, c_has_sinit) and asynchronous controls "
                    f"(c_has_aclr, c_has_aset, c_has_ainit) are present; the asynchronous ones {{win|take precedence}}"
                    f"{{ always| at once|}}{END}"),
    ]
    return texts


def decoder_texts():
    """decode_three_way_code's and decode_two_way_code's failure texts."""
    return [
        fitted(59, "counter_body: {the |}direction code is {not|none of} up, down{,|} {or|nor} {pin|from a pin}" + END),
        fitted(60, "counter_body: {the |}code is neither {the |}yes {code |}nor {the |}no code{ given|}" + END),
    ]


def add_sub_shell_text():
    return fitted(103, "add_sub_shell: {the |a }bypass (c_has_bypass) {with|and} {an |}asynchronous clear or set "
                       "(c_has_aclr, c_has_aset): {they|the controls} {win|act first}{ over it| over the bypass|}" + END)
