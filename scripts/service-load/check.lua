-- An update check as the program posts it.
wrk.method = "POST"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded; charset=UTF-8"
wrk.body = "cmd=check&appname=BRELLAX+-+Tabulon&version=3.3" ..
    "&os=Debian+GNU%2FLinux+12+%28Version+6.1%2C+Build+0%2C+64-bit+Edition%29" ..
    "&local=en-US&guid=%7B0b0c2f7e-8a1d-4c3e-9f00-5a6b7c8d9e0f%7D&howmany=1"
