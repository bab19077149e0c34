"""placeholder"""

def build():
    return []
